#pragma once

namespace vorlane {

/// The values of `etapa`: the stage that the hub's Continue opens next.
namespace Etapa {
enum : int {
    provaDoRei = 1,
    bobo = 2,
    principe = 3,
    torre = 4,
    vinganca = 5,  ///< With `dinamica` 1 it is the royal decision.
    decisaoReal = 6,
    calabouco = 7,
    banquete = 9,
    video = 10,
    segredo = 11,
    salvacao = 13,
    fogo = 14,
    anistia = 25,
    arauto = 28,
    exilio = 30,
    fim = 100,
};
}  // namespace Etapa

/// Every stage code, in order.
inline constexpr int kEveryEtapa[] = {
    Etapa::provaDoRei, Etapa::bobo,     Etapa::principe, Etapa::torre,   Etapa::vinganca, Etapa::decisaoReal,
    Etapa::calabouco,  Etapa::banquete, Etapa::video,    Etapa::segredo, Etapa::salvacao, Etapa::fogo,
    Etapa::anistia,    Etapa::arauto,   Etapa::exilio,   Etapa::fim};

}  // namespace vorlane
