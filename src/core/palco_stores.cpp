// The members of Palco that move its fields to and from the four stores.

#include "core/cast.h"
#include "core/field_table.h"
#include "core/palco.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "platform/strings.h"

namespace vorlane {
namespace {

template <class Fields>
FieldTable tableOf(Palco& palco) {
    return fieldTable(static_cast<Fields&>(palco));
}

void rebuildPool(Palco& palco) {
    palco.participantes = baseCast();
    palco.maximo = 5;
    for (const Special& special : specials()) {
        if (palco.*special.flag < 2) continue;
        palco.participantes.push_back(special.name);
        ++palco.maximo;
    }
    trace(join(palco.participantes, ",") + " participantes finais");
}

}  // namespace

void Palco::carregar() {
    load(tableOf<ProfileFields>(*this), progresso->data);
    rebuildPool(*this);
    load(tableOf<SeasonFields>(*this), salvo->data);
    if (seguidores == 0) seguidores = 5000 + nseguidores + myseguidores;
    harmonia = 5;
    derroto = 1;
    varmissao = 0;
    load(tableOf<StoryFields>(*this), salvo3->data);
}

void Palco::carregarApresentador() {
    load(tableOf<PresenterFields>(*this), salvo2->data);
}

void Palco::salvar() {
    trace("SALVANDO...");
    salvo->data = recordOf(tableOf<SeasonFields>(*this));
    salvo->data["usouparceria"] = 1.0;
    progresso->data = recordOf(tableOf<ProfileFields>(*this));
    flush({salvo.get(), progresso.get()});
}

void Palco::salvarPerfil() {
    progresso->data = recordOf(tableOf<ProfileFields>(*this));
    flush({progresso.get()});
}

void Palco::salvar2() {
    salvo2->data = recordOf(tableOf<PresenterFields>(*this));
    flush({salvo2.get()});
}

void Palco::salvar3() {
    salvo3->data = recordOf(tableOf<StoryFields>(*this));
    flush({salvo3.get()});
}

void Palco::clear(Store& store) {
    store.data.clear();
    flush({&store});
}

// A failed flush leaves the files as the last save that worked wrote them. The run goes on with its data in
// memory, and the player is told once when saving stops working and once when every store saves again. A
// store whose save failed goes along with the next save that works, so that a store the game seldom saves
// does not wait for its own turn.
void Palco::flush(const std::vector<const Store*>& stores) {
    const auto note = [this](const std::vector<const Store*>& flushed, bool worked) {
        for (const Store* store : flushed) {
            if (worked) {
                unsaved_.erase(store);
            } else {
                unsaved_.insert(store);
            }
        }
        return worked;
    };
    if (note(stores, platform.storage.flush(stores)) && !unsaved_.empty()) {
        std::vector<const Store*> others;
        for (const Store* store : {salvo.get(), progresso.get(), salvo2.get(), salvo3.get()}) {
            if (unsaved_.contains(store)) others.push_back(store);
        }
        note(others, platform.storage.flush(others));
    }
    if (unsaved_.empty() == lastSaveWorked_) return;
    lastSaveWorked_ = unsaved_.empty();
    overlay("salvamento").replay(lastSaveWorked_ ? "voltou" : "falhou");
}

void Palco::apagarTemporada() {
    salvo->data.clear();
    carregar();
    salvar();
}

}  // namespace vorlane
