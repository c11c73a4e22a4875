#pragma once
// Puts line 1 of a message, in the system language, on the UI text of its own object when it
// starts. The message table comes from the scene or from the dialog or cell that lists it.
#include "game/data/LocalizeBase.h"

namespace wd::game {

class LocalizeText : public LocalizeBase {
public:
    /// The message shown; set in the scene (a how-to dialog changes it before it localises).
    MessageCell::KeyType keyType = MessageCell::KeyType::Max;

    /// Sets the text: ja1 of the row in Japanese, else en1.
    void Localize() override;
};

}  // namespace wd::game
