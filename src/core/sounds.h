/*
 * Names the game's sounds as compile-time constants, so that other code passes a `Sound` instead
 * of a file name. The tunes come first and the short sounds after them, and one array gathers both
 * kinds. Being `inline constexpr`, they can be included anywhere without a second definition.
 */
#pragma once

namespace vorlane {

/// One of the game's sounds: its file in `assets/sounds/`, and whether it is a tune or a short sound.
struct Sound {
    // The file's name without folder or extension. It often differs from the constant's name, as
    // `sombuu` plays "fantasma", so a renamed file is changed here and nowhere among the callers.
    const char* library;
    // False unless given, so an entry with one value is a short sound.
    bool tune = false;
};

namespace sounds {

// Tunes have to pass `true` themselves; without it the entry would count as a short sound.
inline constexpr Sound musicaprova{"provamusica", true};
inline constexpr Sound musicaprova2{"provamusica2", true};
inline constexpr Sound musicaresultado{"resultadomusica", true};
inline constexpr Sound tavernamusica{"musicataverna", true};
inline constexpr Sound musicamenu{"menumusica", true};
inline constexpr Sound musicaberlinda{"berlindamusica", true};
inline constexpr Sound tema{"temamusica", true};
inline constexpr Sound musicabobo{"bobomusica", true};
inline constexpr Sound musicasegredo{"segredomusica", true};
inline constexpr Sound musicafesta{"festamusica", true};

inline constexpr Sound somestrela{"estrelasom"};
inline constexpr Sound bolha{"bolhasom"};
inline constexpr Sound vitoria{"vitoria_oficial"};
inline constexpr Sound vitoriaestrela{"vitoria_arcade"};
inline constexpr Sound someliminado{"eliminadosom"};
inline constexpr Sound somexplosao{"explosaosom"};
inline constexpr Sound somcelular{"celularsom"};
inline constexpr Sound somacabou{"acabousom"};
inline constexpr Sound entendido{"entendidosom"};
inline constexpr Sound palmas{"sompalmas"};
inline constexpr Sound entrada{"entradasom"};
inline constexpr Sound anunciar{"anunciosom"};
inline constexpr Sound derrota{"derrotasom"};
inline constexpr Sound bop{"bopsom"};
inline constexpr Sound sompiada{"piadasom"};
inline constexpr Sound sombuu{"fantasma"};
inline constexpr Sound sinoss{"sinosom"};
inline constexpr Sound pop1{"pope1"};
inline constexpr Sound pop2{"pope2"};
inline constexpr Sound pop3{"pope3"};
inline constexpr Sound sine{"sinesom"};
inline constexpr Sound eliminoutotal{"eliminado2som"};
inline constexpr Sound somla{"lasom"};
inline constexpr Sound grito{"gritosom"};
inline constexpr Sound sompresente{"presentesom"};
inline constexpr Sound orquestra{"somorquestra"};
inline constexpr Sound somcorneta{"cornetasom"};

// Holds copies of the constants above, in no order of kind. Nothing ties the two lists together: a
// new sound must be added here by hand, or a walk over this array misses it.
inline constexpr Sound all[] = {
    musicaprova, musicaprova2, musicaresultado, tavernamusica, musicamenu,  musicaberlinda, somestrela,
    bolha,       vitoria,      vitoriaestrela,  someliminado,  somexplosao, somcelular,     somacabou,
    entendido,   palmas,       entrada,         anunciar,      derrota,     tema,           bop,
    sompiada,    sombuu,       musicabobo,      musicasegredo, sinoss,      pop1,           pop2,
    pop3,        sine,         musicafesta,     eliminoutotal, somla,       grito,          sompresente,
    orquestra,   somcorneta};

}  // namespace sounds
}  // namespace vorlane
