/*
 * Writes the translation of a term into the Text of the same node, when the term is set and again
 * whenever the language changes.
 */
#include "engine/text/localize.h"

#include "engine/scene/node.h"
#include "engine/text/localisation.h"
#include "engine/text/text.h"

namespace pup {

Localize::Localize(std::string firstTerm) {
    Localisation::Get().changed.Connect(*this, &Localize::Refresh);
    SetTerm(std::move(firstTerm));
}

void Localize::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    Refresh();
}

void Localize::Refresh() {
    if (!term.empty()) Ref<Text>(node.Get<Text>())->text = Translate(term);
}

}  // namespace pup
