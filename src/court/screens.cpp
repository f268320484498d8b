/*
 * Lists the court's screens and panels in one table, which courtCatalog hands out. A row ties a
 * name to a layout path and to the maker of the class that runs it. Most ceremonies take two rows:
 * "bobodacorte" is a screen with the layout "court/jester_trial" and the shared CeremonyScreen,
 * while the panel "avisobobo" brings in JesterTrial.
 */
#include "core/catalog.h"

namespace vorlane {

using enum CatalogEntry::Kind;

// Writing "class" inside make<...> declares the type on the spot, in this namespace, so the table
// needs no ceremony headers. The ceremonies' own files instantiate make for their class, as the
// last lines of jester_result.cpp do, and a new row needs such a line too. Other code looks names
// up as plain strings, as in palco.show("resultadovotacao"), so renaming a row here is not caught
// by the compiler.
static const Catalog kCatalog = {
    {screen, "revelar", "court/secret_trial", make<class CeremonyScreen>},
    {screen, "escolhareino", "court/decree", make<class CeremonyScreen>},
    {screen, "bobodacorte", "court/jester_trial", make<class CeremonyScreen>},
    {screen, "alteza", "court/prince_trial", make<class CeremonyScreen>},
    {screen, "provadoarauto", "court/herald_trial", make<class CeremonyScreen>},
    {screen, "sinos", "court/amnesty_trial", make<class CeremonyScreen>},
    {screen, "decreto", "court/royal_decision", make<class CeremonyScreen>},
    {screen, "vinganca", "court/revenge_trial", make<class CeremonyScreen>},
    {screen, "atacar", "court/executioner_attack", make<class CeremonyScreen>},
    {screen, "amaldicao", "court/curse", make<class CeremonyScreen>},
    {screen, "banquete", "court/banquet", make<class CeremonyScreen>},
    {screen, "festas", "court/kings_party", make<class CeremonyScreen>},
    {screen, "provadoexilio", "court/exile_trial", make<class CeremonyScreen>},
    {screen, "fogo", "court/trial_by_fire", make<class CeremonyScreen>},
    {screen, "vantagem", "court/card_shop", make<class SeasonCardShop>},
    {screen, "oexilio", "court/exile_view", make<class ExileView>},

    // Panels on other folders' screens.
    {panel, "alerta", "court/crowning", make<class Crowning>},
    {panel, "fundobobo", "court/jester_result", make<class JesterResult>},
    {panel, "abrirfestival", "court/video_challenge", make<class VideoChallenge>},

    // The ceremonies' own panels, whose pages stand in the layouts of their screens.
    {panel, "provadosegredo", "", make<class SecretTrial>},
    {panel, "mostrarei", "", make<class KingsDecree>},
    {panel, "avisobobo", "", make<class JesterTrial>},
    {panel, "avisoprincipe", "", make<class PrinceTrial>},
    {panel, "roleta", "", make<class PrinceRoulette>},
    {panel, "araut", "", make<class HeraldTrial>},
    {panel, "protetor", "", make<class AmnestyTrial>},
    {panel, "decisaorei", "", make<class RoyalDecision>},
    {panel, "decisaovinganca", "", make<class RevengeTrial>},
    {panel, "segredos", "", make<class ExecutionerAttack>},
    {panel, "maldito", "", make<class PartingCurse>},
    {panel, "avisobanquete", "", make<class CourtBanquet>},
    {panel, "festam", "", make<class KingsParty>},
    {panel, "comecarexilio", "", make<class ExileTrial>},
    {panel, "provadefogo", "", make<class TrialByFire>},
};

// Returns a reference to the one table, which lives until the program ends.
const Catalog& courtCatalog() {
    return kCatalog;
}

}  // namespace vorlane
