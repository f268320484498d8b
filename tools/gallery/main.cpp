// vorlane-gallery: renders every screen and page of the game into PNG files and contact sheets.

#include <iostream>

#include "gallery.h"

int main(int count, char** arguments) {
    if (count < 2 || count > 3) {
        std::cerr << "usage: vorlane-gallery DIR [FILTER]\n";
        return 2;
    }
    vorlane::Gallery gallery(arguments[1], count > 2 ? arguments[2] : "");
    return gallery.runAll() ? 0 : 1;
}
