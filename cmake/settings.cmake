# The build settings. Every address is empty unless given, as in -DVORLANE_LINK_GAME_STORE=https://…

set(VORLANE_FONT_FOLDER /usr/share/fonts CACHE PATH "Where the game's fonts are installed")
set(VORLANE_ACCOUNT_SERVER "" CACHE STRING "The account server, as https://host")

set(links game_store app_list game_photos maker_photos maker_channel second_channel maker_site book)
foreach(number RANGE 1 8)
  list(APPEND links app_${number})
endforeach()
foreach(number RANGE 1 5)
  list(APPEND links trial_app_${number})
endforeach()
foreach(letter a b c d e f g h i j k l m n o p q r s t u v)
  list(APPEND links video_${letter})
endforeach()

set(VORLANE_LINK_TABLE "")
foreach(link ${links})
  string(TOUPPER VORLANE_LINK_${link} setting)
  set(${setting} "" CACHE STRING "The address of the link ${link}")
  string(APPEND VORLANE_LINK_TABLE "\n        {\"${link}\", R\"url(${${setting}})url\"},")
endforeach()
configure_file(src/platform/settings.cpp.in settings.cpp @ONLY)
