#pragma once
// The save store (not the preference store it writes to, nor the save folder): everything the
// game remembers between launches, written straight through to
// the preference store (nothing is cached). Creature slots per saving kind form a ring; each
// kind's progress sits under keys its catalogue row names. Sends the launch and reset reports.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"
#include "game/data/EnumNames.h"
#include "game/data/FolderType.h"

namespace wd {
class PreferenceStore;
}

namespace wd::game {

class ControlSequence;
class ParamString;

class MySaveData : public Component {
public:
    using FolderType = game::FolderType;

    /// The single values; the names are their preference keys.
    enum class KeyType {
        DataVersion,
        FirstLaunchDate,
        ItemKeyNumber,
        MovieSuccessCount,
        MovieFailedCount,
        HowToState,
        Max
    };
    static constexpr EnumNames<KeyType> kKeyTypeNames{{"DataVersion", "FirstLaunchDate",
                                                       "ItemKeyNumber", "MovieSuccessCount",
                                                       "MovieFailedCount", "HowToState"}};

    /// The hub: its folder registry, its catalogue and the services.
    Ref<ControlSequence> controlSequence;
    /// The data version of this build; a save of a lower version (1 or more) starts afresh.
    int nowVersion = 1;
    /// Default cats stored on a fresh save and on a reset of the play field.
    int defaultNekoNum = 3;
    /// Default items stored on a fresh save.
    int defaultItemNum = 1;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::SaveStore);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Version check, first-launch time, start-up log line, launch report.
    void Setup() override;

    /// Stores `ps` in a free slot of its kind, the first from the ring position on that no
    /// creature on the field holds: one the store holds nothing in first, else one whose record
    /// is on no creature (it did not read back); only when every slot is held does the ring's own
    /// slot get replaced. Advances the ring past it and sets `ps.saveIndex`; the record and the
    /// ring are one commit.
    void SaveNekoData(ParamString& ps);
    /// Writes `ps` under its kind and slot; nothing for a record that holds no slot.
    void UpdateNekoData(const ParamString& ps);
    /// Removes the record in `ps`'s slot, if any, and leaves `ps` holding no slot.
    void DeleteNekoData(ParamString& ps);
    /// The texts of every slot of the kind, slot 0 first, "" for an empty slot; nullopt for a
    /// kind without slots.
    std::optional<std::vector<std::string>> LoadGameData(FolderType type) const;
    /// Stores `defaultNekoNum` cats of the catalogue's default row, each of a random size;
    /// nothing when the catalogue has no default cat.
    void AddDefaultNeko();
    /// Stores `defaultItemNum` of the catalogue's default item; nothing when it has none.
    void AddDefaultItem();
    /// Empties every slot of the kind; the ring position stays.
    void ResetNekoData(FolderType type);
    /// Writes the play field as it stands into the slots of every saving folder: each slot holds
    /// the record of the resident that has it, or nothing; a resident that shares its slot with
    /// another (or holds one the folder lacks) is given a free one first, and the ring moves
    /// past it. One commit. For when
    /// writes failed (a full disk) and the store fell behind the field. True once committed.
    bool WriteCurrentState();

    // The progress of `ps`'s catalogue row, under the keys the row names (CSVCell).
    /// How often the kind was met on the play field (its met count).
    int GetCollectionCount(const ParamString& ps) const;
    /// Counts one more meeting.
    void AddCollectionCount(const ParamString& ps);
    /// Notes that the kind's story was opened in the collection (once; later calls keep it).
    void DoneCollectionShowDetail(const ParamString& ps);
    /// Adds `n` to the keys spent on unlocking the kind.
    void UseUnlockKey(const ParamString& ps, int n);

    /// Adds `n` (negative: spends) to the keys held, never below 0.
    void AddKeyNumber(int n);
    /// The keys held; a stored count below 0 reads as 0.
    int GetKeyNumber() const;
    /// Counts one rewarded video, watched to the end (`successFlag`) or not.
    void AddMovieCount(bool successFlag);
    /// The how-to state DoneHowTo stored last; 0 on a save that never answered the how-to.
    int GetHowTo() const;
    void DoneHowTo(int n);

    /// The "LaunchData" event: version, keys, video counts and the met counts of items and
    /// balloons.
    void SendLaunchData();
    /// The "LaunchData" event with the number of objects in each saving folder.
    void SendResetData();

    /// The first-launch time read at Setup.
    std::int64_t firstLaunchTime() const { return firstLaunchTicks; }

private:
    static std::string Key(KeyType key) { return std::string(kKeyTypeNames.Name(key)); }
    PreferenceStore& prefs() const;
    /// The save slots of the kind: its folder's capacity when the folder saves, else 0.
    int SlotCount(FolderType type) const;
    /// The key of the kind's ring position ("CurrentNumberNeko").
    static std::string RingKey(FolderType type);
    /// The key of one slot ("ParamNeko0").
    static std::string SlotKey(FolderType type, int slot);
    /// The ring position of the kind, within its `count` slots.
    int RingPosition(FolderType type, int count) const;
    /// The first slot from `ring` on (wrapping) that is not `held`: one the store holds no
    /// record in first, then any; `ring` when every slot is held.
    int FreeSlotFrom(FolderType type, int ring, int count, const std::vector<bool>& held) const;
    /// The records of the kind's creatures on the field that hold a slot or want one (an item
    /// at work has given its slot up), oldest first.
    std::vector<ParamString*> FieldRecords(FolderType type) const;
    /// Which of the kind's `count` slots a creature on the field other than `except` holds
    /// (the record about to be saved may already stand on the field).
    std::vector<bool> HeldSlots(FolderType type, int count, const ParamString* except) const;
    /// The record that goes into each of the kind's `count` slots: each creature on the field
    /// keeps its slot, the first of two sharing one keeps it and the other moves to a free one.
    std::vector<const ParamString*> PlaceOnSlots(FolderType type, int count);
    /// Adds `n` to the integer under `key`, held at the ends of its range; a value that cannot
    /// be read is left alone.
    void Add(const std::string& key, int n);
    /// a + b, held at the ends of int's range instead of wrapping.
    static int SaturatedSum(int a, int b);
    /// The version check of Setup: an empty store starts afresh, an older version keeps a copy
    /// and starts afresh, a version that is missing beside other data, below 1 or unreadable is
    /// damage and is repaired with every entry kept.
    void CheckVersion(std::int64_t now);
    /// Keeps a copy of the store, saying `why`, and writes this build's version.
    void RepairVersion(const std::string& why);
    /// Starts the save afresh: the older save's entries removed when `clearOlder` (a first
    /// launch has none), version and first launch stored, defaults saved; one commit.
    void StartAfresh(std::int64_t now, bool clearOlder);
    /// The first-launch time; a stored text that is no number is logged and replaced by `now`.
    std::int64_t ReadFirstLaunch(std::int64_t now);
    /// The log line of every start: data version, first launch and the time since.
    void WriteStartupLine(std::int64_t now) const;

    std::string dateFormatString = "yyyy/MM/dd HH:mm:ss";
    std::int64_t firstLaunchTicks = 0;
};

}  // namespace wd::game
