#include "core/field_table.h"

#include <algorithm>

#include "core/working_fields.h"

namespace vorlane {
namespace {

/// Far above anything that play reaches, and far enough below an int's limit for sums to stay in range.
constexpr double kLargestNumber = 1'000'000'000;

int whole(double number) {
    return static_cast<int>(std::clamp(number, -kLargestNumber, kLargestNumber));
}

}  // namespace

Value Field::read() const {
    if (const auto* number = std::get_if<int*>(&field)) return static_cast<double>(**number);
    if (const auto* flag = std::get_if<bool*>(&field)) return **flag;
    if (const auto* names = std::get_if<Names*>(&field)) return **names;
    if (const auto* numbers = std::get_if<std::vector<int>*>(&field)) {
        return std::vector<double>((*numbers)->begin(), (*numbers)->end());
    }
    // An empty seat is stored as its default, which is a number.
    const std::string& text = *std::get<std::string*>(field);
    return text.empty() && std::holds_alternative<double>(fallback) ? fallback : Value(text);
}

bool Field::accepts(const Value& value) const {
    if (std::holds_alternative<int*>(field)) return std::holds_alternative<double>(value);
    if (std::holds_alternative<bool*>(field)) return std::holds_alternative<bool>(value);
    if (std::holds_alternative<Names*>(field)) return std::holds_alternative<Names>(value);
    if (std::holds_alternative<std::string*>(field)) {
        return std::holds_alternative<std::string>(value) ||
               (std::holds_alternative<double>(value) && value == fallback);
    }
    return std::holds_alternative<std::vector<double>>(value) || value == Value(Names{});
}

void Field::assign(const Value& value) const {
    if (!accepts(value)) return;
    if (auto* number = std::get_if<int*>(&field)) {
        **number = whole(std::get<double>(value));
    } else if (auto* flag = std::get_if<bool*>(&field)) {
        **flag = std::get<bool>(value);
    } else if (auto* names = std::get_if<Names*>(&field)) {
        **names = std::get<Names>(value);
    } else if (auto* text = std::get_if<std::string*>(&field)) {
        **text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
    } else {
        std::vector<int>& numbers = *std::get<std::vector<int>*>(field);
        numbers.clear();
        if (const auto* reals = std::get_if<std::vector<double>>(&value)) {
            for (double real : *reals) numbers.push_back(whole(real));
        }
    }
}

void Field::load(const Value& stored) const {
    const bool falsy = stored == Value(0.0) || stored == Value(std::string());
    assign(accepts(stored) && !falsy ? stored : fallback);
}

void load(const FieldTable& table, const Record& stored) {
    for (const Field& field : table) {
        const auto found = stored.find(field.key);
        field.load(found == stored.end() ? Value{} : found->second);
    }
}

Record recordOf(const FieldTable& table) {
    Record record;
    for (const Field& field : table) record[field.key] = field.read();
    return record;
}

FieldTable fieldTable(WorkingFields& f) {
    return {
        {"participantes", &f.participantes},
        {"maximo", &f.maximo},
        {"harmonia", &f.harmonia},
        {"derroto", &f.derroto},
        {"varmissao", &f.varmissao},
        {"diaevento", &f.diaevento},
        {"mes", &f.mes},
        {"diaatual", &f.diaatual},
        {"diadofa", &f.diadofa},
        {"nseguidores", &f.nseguidores},
        {"ntelinha", &f.ntelinha},
        {"javiu", &f.javiu},
        {"musicaligada", &f.musicaligada},
        {"conquista", &f.conquista},
        {"abrirmensagem", &f.abrirmensagem},
        {"personali", &f.personali},
        {"carisma", &f.carisma},
        {"temcorneta", &f.temcorneta},
        {"teste", &f.teste},
        {"possivel", &f.possivel},
        {"usoucarta", &f.usoucarta},
        {"mutirao", &f.mutirao},
        {"escolhamutirao", &f.escolhamutirao},
        {"contexto", &f.contexto},
        {"choices", &f.choices},
        {"choice", &f.choice},
        {"contextotela", &f.contextotela},
        {"textochoices", &f.textochoices},
        {"pontos", &f.pontos},
        {"limitepontos", &f.limitepontos},
        {"tempo", &f.tempo},
        {"pausa", &f.pausa},
        {"provadorei", &f.provadorei},
        {"treinar", &f.treinar},
        {"poderativado", &f.poderativado},
        {"c_tipo", &f.c_tipo},
        {"votojogador", &f.votojogador},
        {"votodorei", &f.votodorei},
        {"ganhou", &f.ganhou},
        {"ganhou2", &f.ganhou2},
        {"perdeu", &f.perdeu},
        {"opublico", &f.opublico},
        {"ironde", &f.ironde},
        {"a_desistir", &f.a_desistir},
    };
}

}  // namespace vorlane
