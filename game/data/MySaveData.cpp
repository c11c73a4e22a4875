#include "game/data/MySaveData.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"
#include "game/data/ClockTicks.h"
#include "game/data/ParamString.h"
#include "game/field/FolderControl.h"

namespace wd::game {
namespace {

const char* const kLaunchEvent = "LaunchData";

}  // namespace

void MySaveData::Setup() {
    const std::int64_t now = ClockTicks::NowLocal();
    CheckVersion(now);
    firstLaunchTicks = ReadFirstLaunch(now);
    WriteStartupLine(now);
    SendLaunchData();
}

void MySaveData::CheckVersion(std::int64_t now) {
    using Found = PreferenceStore::Found;
    const std::string key = Key(KeyType::DataVersion);
    const PreferenceStore::IntRead stored = prefs().ReadInt(key);
    switch (stored.found) {
        case Found::Absent:
            // A first launch is all or nothing, so a version missing beside other data is
            // damage, not a first launch.
            if (prefs().Keys().empty())
                StartAfresh(now, false);
            else
                RepairVersion(key + " is missing beside other data");
            return;
        case Found::Value:
            if (stored.value >= nowVersion) return;
            // No build ever wrote a version below 1.
            if (stored.value < 1) {
                RepairVersion(key + " " + std::to_string(stored.value) +
                              " was never written by any build");
                return;
            }
            prefs().KeepCopyAside(key + " " + std::to_string(stored.value) + " is older than " +
                                  std::to_string(nowVersion) + "; the save starts afresh");
            StartAfresh(now, true);
            return;
        case Found::Unreadable:
            RepairVersion(key + " " + DebugLog::Excerpt(prefs().GetString(key)) + " is no version");
            return;
        case Found::Failed:
            controlSequence->log().Write(key + " cannot be read; the save is left as it is");
            return;
    }
}

void MySaveData::RepairVersion(const std::string& why) {
    prefs().KeepCopyAside(why + "; every entry is kept and the version written again");
    prefs().SetInt(Key(KeyType::DataVersion), nowVersion);
}

void MySaveData::StartAfresh(std::int64_t now, bool clearOlder) {
    // One commit: a launch killed half-way leaves no version without its default creatures.
    prefs().WriteTogether([&] {
        if (clearOlder) prefs().DeleteAll();
        prefs().SetInt(Key(KeyType::DataVersion), nowVersion);
        prefs().SetString(Key(KeyType::FirstLaunchDate), std::to_string(now));
        AddDefaultNeko();
        AddDefaultItem();
    });
}

std::int64_t MySaveData::ReadFirstLaunch(std::int64_t now) {
    const std::string stored = prefs().GetString(Key(KeyType::FirstLaunchDate));
    if (auto ticks = ClockTicks::Parse(stored)) return *ticks;
    controlSequence->log().Write("FirstLaunchDate " + DebugLog::Excerpt(stored) +
                                 " is not a time; the first launch counts from now");
    prefs().SetString(Key(KeyType::FirstLaunchDate), std::to_string(now));
    return now;
}

void MySaveData::WriteStartupLine(std::int64_t now) const {
    const std::int64_t elapsed = ClockTicks::Between(firstLaunchTicks, now);
    controlSequence->log().Write(Key(KeyType::DataVersion) + ":" + std::to_string(nowVersion) +
                                 ", " + Key(KeyType::FirstLaunchDate) + ":" +
                                 ClockTicks::Format(firstLaunchTicks, dateFormatString) +
                                 ", PastDate:" + ClockTicks::Format(elapsed, dateFormatString) +
                                 "(" + std::to_string(elapsed) + ")");
}

void MySaveData::SaveNekoData(ParamString& ps) {
    const int count = SlotCount(ps.type);
    if (count == 0) return;
    const int slot =
        FreeSlotFrom(ps.type, RingPosition(ps.type, count), count, HeldSlots(ps.type, count, &ps));
    ps.saveIndex = slot;
    // The record and the ring move together: a ring left behind would hand out a slot that
    // a creature kept through the crash still holds.
    prefs().WriteTogether([&] {
        UpdateNekoData(ps);
        prefs().SetInt(RingKey(ps.type), (slot + 1) % count);
    });
}

int MySaveData::RingPosition(FolderType type, int count) const {
    const int ring = prefs().GetInt(RingKey(type));
    // A ring position beyond the folder (its capacity shrank in a later build) starts over.
    return ring < 0 || ring >= count ? 0 : ring;
}

int MySaveData::FreeSlotFrom(FolderType type, int ring, int count,
                             const std::vector<bool>& held) const {
    // The store alone is not enough: a slot whose write failed (a full disk) is empty there
    // though a creature on the field holds it, and a record that did not read back fills a
    // slot no creature holds. A slot the store holds nothing in comes first; then one whose
    // record is on no creature of the field.
    for (const bool storeEmptyOnly : {true, false}) {
        for (int step = 0; step < count; ++step) {
            const int slot = (ring + step) % count;
            if (held[static_cast<size_t>(slot)]) continue;
            // Only certainly empty: a slot that could not be read is not taken on the first
            // pass.
            if (!storeEmptyOnly ||
                prefs().ReadInt(SlotKey(type, slot)).found == PreferenceStore::Found::Absent)
                return slot;
        }
    }
    return ring;
}

std::vector<ParamString*> MySaveData::FieldRecords(FolderType type) const {
    std::vector<ParamString*> records;
    const FolderControl* folder = controlSequence->GetFolder(type);
    if (!folder) return records;
    for (Transform* child : folder->transform().children()) {
        auto* character = child->object().GetComponent<FolderControl::Character>();
        ParamString* record = character ? character->characterRecord() : nullptr;
        // An item at work has given its slot up for good.
        if (record && record->saveIndex != ParamString::kNoSlot) records.push_back(record);
    }
    return records;
}

std::vector<bool> MySaveData::HeldSlots(FolderType type, int count,
                                        const ParamString* except) const {
    std::vector<bool> held(static_cast<size_t>(count), false);
    for (const ParamString* record : FieldRecords(type))
        if (record != except && record->saveIndex >= 0 && record->saveIndex < count)
            held[static_cast<size_t>(record->saveIndex)] = true;
    return held;
}

void MySaveData::UpdateNekoData(const ParamString& ps) {
    if (ps.saveIndex < 0) return;
    prefs().SetString(SlotKey(ps.type, ps.saveIndex), ps.Param2String());
}

void MySaveData::DeleteNekoData(ParamString& ps) {
    if (ps.saveIndex < 0) return;
    const std::string key = SlotKey(ps.type, ps.saveIndex);
    if (prefs().HasKey(key)) prefs().DeleteKey(key);
    // The slot may go to another creature now; this one must never write or delete it again.
    ps.saveIndex = ParamString::kNoSlot;
}

std::optional<std::vector<std::string>> MySaveData::LoadGameData(FolderType type) const {
    const int count = SlotCount(type);
    if (count == 0) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int slot = 0; slot < count; ++slot)
        texts.push_back(prefs().GetString(SlotKey(type, slot)));
    return texts;
}

void MySaveData::AddDefaultNeko() {
    ParamString ps;
    ps.CSV2Param(controlSequence->csvData->defaultNeko());
    if (!ps.csvCell) return;
    for (int n = 0; n < defaultNekoNum; ++n) {
        ps.ChangeSizeRandom(engine().random());
        SaveNekoData(ps);
    }
}

void MySaveData::AddDefaultItem() {
    ParamString ps;
    ps.CSV2Param(controlSequence->csvData->defaultItem());
    if (!ps.csvCell) return;
    for (int n = 0; n < defaultItemNum; ++n) SaveNekoData(ps);
}

void MySaveData::ResetNekoData(FolderType type) {
    const int count = SlotCount(type);
    prefs().WriteTogether([&] {
        for (int slot = 0; slot < count; ++slot) prefs().DeleteKey(SlotKey(type, slot));
    });
}

bool MySaveData::WriteCurrentState() {
    return prefs().WriteTogether([&] {
        for (const auto& [kind, folder] : controlSequence->folderDic) {
            const int count = SlotCount(kind);
            if (count == 0) continue;
            std::vector<const ParamString*> holders = PlaceOnSlots(kind, count);
            for (int slot = 0; slot < count; ++slot) {
                if (const ParamString* record = holders[static_cast<size_t>(slot)])
                    prefs().SetString(SlotKey(kind, slot), record->Param2String());
                else
                    prefs().DeleteKey(SlotKey(kind, slot));
            }
        }
    });
}

std::vector<const ParamString*> MySaveData::PlaceOnSlots(FolderType type, int count) {
    std::vector<const ParamString*> holders(static_cast<size_t>(count), nullptr);
    std::vector<bool> held(static_cast<size_t>(count), false);
    std::vector<ParamString*> homeless;
    for (ParamString* record : FieldRecords(type)) {
        const int slot = record->saveIndex;
        if (slot >= 0 && slot < count && !held[static_cast<size_t>(slot)]) {
            held[static_cast<size_t>(slot)] = true;
            holders[static_cast<size_t>(slot)] = record;
        } else {
            homeless.push_back(record);
        }
    }
    // A creature that shares its slot with another (two newcomers were given the slot of a
    // write that failed) or holds one the folder lacks moves to a free one, and the ring
    // follows it.
    const int ringBefore = RingPosition(type, count);
    int ring = ringBefore;
    for (ParamString* record : homeless) {
        const int slot = FreeSlotFrom(type, ring, count, held);
        // More creatures than slots: the folder trims the oldest away.
        if (held[static_cast<size_t>(slot)]) break;
        held[static_cast<size_t>(slot)] = true;
        holders[static_cast<size_t>(slot)] = record;
        record->saveIndex = slot;
        ring = (slot + 1) % count;
    }
    if (ring != ringBefore) prefs().SetInt(RingKey(type), ring);
    return holders;
}

int MySaveData::GetCollectionCount(const ParamString& ps) const {
    return prefs().GetInt(ps.csvCell->countKey());
}

void MySaveData::AddCollectionCount(const ParamString& ps) { Add(ps.csvCell->countKey(), 1); }

void MySaveData::DoneCollectionShowDetail(const ParamString& ps) {
    if (prefs().GetInt(ps.csvCell->showDetailKey()) == 0)
        prefs().SetInt(ps.csvCell->showDetailKey(), 1);
}

void MySaveData::UseUnlockKey(const ParamString& ps, int n) { Add(ps.csvCell->unlockKeyKey(), n); }

void MySaveData::AddKeyNumber(int n) {
    // A count below 0 (damaged) shows and spends as 0, so it also counts on from 0.
    prefs().SetInt(Key(KeyType::ItemKeyNumber), std::max(0, SaturatedSum(GetKeyNumber(), n)));
}

int MySaveData::GetKeyNumber() const {
    return std::max(0, prefs().GetInt(Key(KeyType::ItemKeyNumber)));
}

void MySaveData::AddMovieCount(bool successFlag) {
    Add(Key(successFlag ? KeyType::MovieSuccessCount : KeyType::MovieFailedCount), 1);
}

int MySaveData::GetHowTo() const { return prefs().GetInt(Key(KeyType::HowToState)); }

void MySaveData::DoneHowTo(int n) { prefs().SetInt(Key(KeyType::HowToState), n); }

void MySaveData::SendLaunchData() {
    std::vector<std::string> names = {Key(KeyType::DataVersion), Key(KeyType::ItemKeyNumber),
                                      Key(KeyType::MovieSuccessCount),
                                      Key(KeyType::MovieFailedCount)};
    const CSVData& catalogue = *controlSequence->csvData;
    for (FolderType kind : {FolderType::Item, FolderType::Balloon}) {
        if (const auto* ids = catalogue.dataForFolder.Find(kind))
            for (const std::string& id : *ids)
                names.push_back((*catalogue.dataForDic.Find(id))->countKey());
    }
    std::map<std::string, int> data;
    for (const std::string& name : names) data[name] = prefs().GetInt(name);
    controlSequence->analytics().CustomEvent(kLaunchEvent, data);
}

void MySaveData::SendResetData() {
    std::map<std::string, int> data;
    for (const auto& [kind, folder] : controlSequence->folderDic) {
        if (folder && folder->enableSave())
            data[std::string(FolderControl::FolderTypeName(kind))] =
                folder->transform().childCount();
    }
    controlSequence->analytics().CustomEvent(kLaunchEvent, data);
}

PreferenceStore& MySaveData::prefs() const { return controlSequence->prefs(); }

int MySaveData::SlotCount(FolderType type) const {
    const FolderControl* folder = controlSequence->GetFolder(type);
    return folder && folder->enableSave() && folder->max > 0 ? folder->max : 0;
}

std::string MySaveData::RingKey(FolderType type) {
    return "CurrentNumber" + std::string(FolderControl::FolderTypeName(type));
}

std::string MySaveData::SlotKey(FolderType type, int slot) {
    return "Param" + std::string(FolderControl::FolderTypeName(type)) + std::to_string(slot);
}

int MySaveData::SaturatedSum(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

void MySaveData::Add(const std::string& key, int n) {
    const PreferenceStore::IntRead stored = prefs().ReadInt(key);
    // A value that could not be read is not 0: writing over it would lose it.
    if (stored.found == PreferenceStore::Found::Failed) return;
    prefs().SetInt(key, SaturatedSum(stored.value, n));
}

}  // namespace wd::game
