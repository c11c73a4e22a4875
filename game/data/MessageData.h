#pragma once
// The message table: every dialog and label text, read once when the play field starts, kept
// by message key. Also holds the dialog templates the hub opens messages with.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/platform/SystemLanguage.h"
#include "game/control/GameOrder.h"
#include "game/data/MessageCell.h"

namespace wd {
class TextAsset;
}

namespace wd::game {

class MyDebug;

class MessageData : public Component {
public:
    /// The developer switches; not read here.
    Ref<MyDebug> myDebug;
    /// The table file; set in the scene.
    std::shared_ptr<const TextAsset> fileData;
    /// The dialog templates: index = ButtonType - 1 (Ok, YesNo, HowTo).
    std::vector<TemplateRef> dialogTemplateArray;

    /// The first row read from the table.
    std::optional<MessageCell> defaultNeko;
    /// Every row by key; a later row with the same key replaces the earlier.
    std::map<MessageCell::KeyType, MessageCell> dataForDic;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::Messages);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Reads the table; a malformed table throws TableError (a start-up error).
    void Setup() override;
    /// Reads a table text: one header line, then one row per line. Throws TableError.
    void ReadTable(const std::string& file, const std::string& text);

    /// The device's system language, as the app registered it.
    const SystemLanguage& currentLang() const;
    /// Whether the texts are shown in Japanese.
    bool UseJapanese() const { return currentLang().IsJapanese(); }
    /// The row of `key`, or nullptr when the table has none.
    const MessageCell* Find(MessageCell::KeyType key) const;
};

}  // namespace wd::game
