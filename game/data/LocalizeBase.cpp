/*
 * Both the language choice and the text come from the message table, so messageData must be set
 * before either method is called.
 */
#include "game/data/LocalizeBase.h"

#include <cassert>

#include "game/data/MessageData.h"

namespace wd::game {

bool LocalizeBase::UseJapanese() const {
    assert(messageData && "a localised label needs its message table before it localises");
    return messageData->UseJapanese();
}

std::string LocalizeBase::FirstLine(MessageCell::KeyType key) const {
    const MessageCell* cell = messageData->Find(key);
    return cell ? cell->FirstLine(UseJapanese()) : std::string();
}

}  // namespace wd::game
