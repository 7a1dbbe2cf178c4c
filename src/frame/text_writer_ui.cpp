/*
 * Adds typewriter writers and steps them by each frame's time. A writer that ends, by itself or by
 * removal, is only marked at first, and Update erases it after its loop. The writer handed back is
 * the same object as the one in the list, so a caller can finish it early. The component must have
 * been created before the static calls are used.
 */
#include "frame/text_writer_ui.h"

#include "engine/text/text.h"

namespace pup {
namespace {

// In UTF-8 a byte of the form 10xxxxxx goes on with the character before it: é is C3 A9, and A9 &
// C0 = 80.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void TextWriterUI::TextWriterSingleUI::WriteAllAndDestroy() {
    if (ended || !uiText) return;
    Complete();
    if (instance && uiText) RemoveWriter_Static(*uiText);
}

void TextWriterUI::TextWriterSingleUI::Step(float seconds) {
    // A long frame writes several characters: at 0.05 s each, a timer at 0 and a frame of 0.12 s
    // write three and leave 0.03. A time of 0 writes the whole text in one step.
    for (timer -= seconds; timer <= 0 && IsActive(); timer += timePerCharacter) WriteCharacter();
    if (!IsActive()) Complete();
}

void TextWriterUI::TextWriterSingleUI::WriteCharacter() {
    ++written;
    while (IsActive() && ContinuesCharacter(textToWrite[written])) ++written;
    uiText->text = textToWrite.substr(0, written);
    if (invisibleCharacters) uiText->text += "<color=#00000000>" + textToWrite.substr(written) + "</color>";
}

void TextWriterUI::TextWriterSingleUI::Complete() {
    // Set before onComplete runs, so that a callback which finishes this writer again returns at
    // once.
    ended = true;
    written = textToWrite.size();
    uiText->text = textToWrite;
    if (onComplete) onComplete();
}

TextWriterUI::Writer TextWriterUI::AddWriter_Static(Text& uiText, std::string textToWrite, float timePerCharacter,
                                                    bool invisibleCharacters, bool removeWriterBeforeAdd,
                                                    Action onComplete) {
    if (removeWriterBeforeAdd) RemoveWriter_Static(uiText);
    return instance->AddWriter(uiText, std::move(textToWrite), timePerCharacter, invisibleCharacters,
                               std::move(onComplete));
}

TextWriterUI::Writer TextWriterUI::AddWriter(Text& uiText, std::string textToWrite, float timePerCharacter,
                                             bool invisibleCharacters, Action onComplete) {
    const Writer writer = textWriterSingleList.emplace_back(std::make_shared<TextWriterSingleUI>());
    writer->uiText = uiText;
    writer->textToWrite = std::move(textToWrite);
    writer->timePerCharacter = timePerCharacter;
    writer->invisibleCharacters = invisibleCharacters;
    writer->onComplete = std::move(onComplete);
    return writer;
}

void TextWriterUI::RemoveWriter(const Text& uiText) {
    for (const Writer& writer : textWriterSingleList) {
        // The text stays as far as it was written, and onComplete is not called.
        if (writer->uiText.Get() == &uiText) writer->ended = true;
    }
}

void TextWriterUI::Update() {
    const auto isOver = [](const Writer& writer) { return writer->ended || !writer->uiText; };
    // A copy, since a writer's completion may add another.
    for (const Writer& writer : std::vector(textWriterSingleList)) {
        if (!isOver(writer)) writer->Step(DeltaTime());
    }
    std::erase_if(textWriterSingleList, isOver);
}

}  // namespace pup
