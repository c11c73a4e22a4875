#pragma once
// The base of the components that localise a label or a picture when they start and when they
// are shown: the message table to read, and the language choice (Japanese, or English for
// every other language).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/MessageCell.h"

namespace wd::game {

class MessageData;

class LocalizeBase : public Component {
public:
    /// The table to read; set in the scene, or by the dialog or cell that lists this component.
    Ref<MessageData> messageData;

    /// Puts the localised text or picture in place; also called by an owner that shows its
    /// labels before their Setup comes (a dialog).
    virtual void Localize() {}
    /// Localises when it starts.
    void Setup() override { Localize(); }
    /// And each time it is shown, once it has its table: a screen that the flow switches on
    /// is drawn in that same frame, before its Setup comes.
    void OnShown() override {
        if (messageData) Localize();
    }

protected:
    /// Whether the device language selects the Japanese texts and pictures.
    bool UseJapanese() const;
    /// Line 1 of the message `key` in the chosen language; empty when the table has no such row.
    std::string FirstLine(MessageCell::KeyType key) const;
};

}  // namespace wd::game
