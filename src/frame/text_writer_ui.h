// Writes texts out one character at a time, like a typewriter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pup {

class Text;

class TextWriterUI : public Component {
public:
    class TextWriterSingleUI {
    public:
        Ref<Text> uiText;
        std::string textToWrite;
        float timePerCharacter = 0;
        bool invisibleCharacters = false;  // the rest keeps its place, unseen, so that the layout stands still
        Action onComplete;

        bool IsActive() const { return written < textToWrite.size(); }
        void WriteAllAndDestroy();

    private:
        friend class TextWriterUI;

        void Step(float seconds);
        void WriteCharacter();
        void Complete();

        size_t written = 0;  // in bytes, always whole characters
        float timer = 0;
        bool ended = false;
    };
    using Writer = std::shared_ptr<TextWriterSingleUI>;

    static inline Ref<TextWriterUI> instance;

    static Writer AddWriter_Static(Text& uiText, std::string textToWrite, float timePerCharacter,
                                   bool invisibleCharacters, bool removeWriterBeforeAdd, Action onComplete = {});
    static void RemoveWriter_Static(const Text& uiText) { instance->RemoveWriter(uiText); }

    Writer AddWriter(Text& uiText, std::string textToWrite, float timePerCharacter, bool invisibleCharacters,
                     Action onComplete = {});
    // Every writer of that text.
    void RemoveWriter(const Text& uiText);

private:
    void Created() override { instance = this; }
    void Update() override;

    std::vector<Writer> textWriterSingleList;
};

}  // namespace pup
