#pragma once
// A play-field folder, not one on disk: the scene object whose children are every play-field
// object of one kind (docs/glossary.md lists the other folders). It knows
// the kind, how many objects it keeps, how they are saved, the templates and patterns its
// characters are made from, and the grid on which saved characters come back.
// The first child is the oldest; new objects are appended at the end. Only residents
// (children that carry a Resident) count against the capacity: effects placed beside them
// (a paint splash, a star burst) and characters that gave up their save slot (an item at
// work) are neither counted nor trimmed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/control/GameOrder.h"
#include "game/data/EnumNames.h"
#include "game/data/FolderType.h"

namespace wd {
class Random;
class Texture;
}  // namespace wd

namespace wd::game {

class ControlSequence;
class ParamString;

class FolderControl : public Component {
public:
    /// The kind of a folder, of a catalogue row and of a creature record (game/data/FolderType.h).
    using FolderType = game::FolderType;
    static std::string_view FolderTypeName(FolderType type) { return game::FolderTypeName(type); }
    static std::optional<FolderType> ParseFolderType(std::string_view text) {
        return game::ParseFolderType(text);
    }

    /// How a folder's objects are saved.
    enum class SaveType { None, OverWriteOnly, EnableDelete, NotPutOn, Max };
    static constexpr EnumNames<SaveType> kSaveTypeNames{
        {"None", "OverWriteOnly", "EnableDelete", "NotPutOn"}};

    /// What a folder and the hub ask of the play-field objects they hold. The holdable
    /// objects (HoldAction and its subclasses, game/objects) implement it on their component.
    class Resident {
    public:
        virtual ~Resident() = default;
        /// Leaves the folder at once for the RemoveTemporary folder and plays the end animation.
        virtual void RemoveStart() = 0;
    };

    /// What they ask of a resident that is a creature with a record (CharaAction and its
    /// subclasses): an object is a character exactly when it has this component; a balloon
    /// is a resident without it.
    class Character {
    public:
        virtual ~Character() = default;
        /// The creature record; null before it has one.
        virtual ParamString* characterRecord() = 0;
        /// A character made from a record: the hub hands over the shared record, itself, the
        /// folder it joins and its pattern texture (null: none).
        virtual void JoinAsCharacter(std::shared_ptr<ParamString> record, ControlSequence& hub,
                                     FolderControl& folder,
                                     std::shared_ptr<Texture> patternTex) = 0;
        /// Marks a character that came back from the save (its loadedObjFlag).
        virtual void MarkLoaded() = 0;
    };

    // Authored values.
    FolderType type = FolderType::Max;
    /// Capacity, and the number of save slots of a saving folder; 0: no limit and no slots.
    int max = 0;
    /// Columns and rows of the restore grid.
    int maxX = 0;
    int maxY = 0;
    /// Made inactive at creation; the screens never show, hide or mute it.
    bool hideWithStart = false;
    SaveType saveType = SaveType::None;
    /// Emptied and restored by the hub's LoadAndSetAllFolder.
    bool enableReset = false;
    /// Character templates by the catalogue's `index`; the second array for option Big.
    std::vector<TemplateRef> template1Array;
    std::vector<TemplateRef> template2Array;
    /// Pattern textures by the catalogue's `pattern`.
    std::vector<std::shared_ptr<Texture>> textureArray;
    /// A folder whose pattern textures this one uses (items paint with the cats' patterns).
    Ref<FolderControl> referencingTextureFolder;
    /// The hub; set when it registers the folder.
    Ref<ControlSequence> controlSequence;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::Folders);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Hides the folder (hideWithStart) and takes the shared textures.
    void Prepare() override;
    /// Trims the folder's residents to its capacity, the oldest first (OldestResident).
    void Tick() override;

    /// Empties the folder and, for a saving folder, puts the saved characters back on the grid.
    virtual void LoadAndSetObject();
    /// The child nearest to `p` (z ignored), closer than `maxDistance` unless that is 0 or less.
    Transform* GetNearestObject(Vec3 p, float maxDistance) const;
    /// Switches the visible, animated and audible parts of every child on or off.
    void SetStartOrStopChildren(bool flag);
    /// Makes room for one more resident in a full folder: removes the oldest resident (one no
    /// finger holds, OldestResident) and gives back the save slot it freed, or -1 (not full,
    /// no capacity, or the oldest holds no slot).
    int RemoveOverFlowObject();
    /// Saves the record of a creature about to join: a full folder lets its oldest resident go
    /// (its record with it) and the record takes the slot it freed; otherwise the record takes
    /// a free slot. One commit.
    void AdmitRecord(ParamString& record);
    /// The children that count against the capacity.
    int ResidentCount() const;

    /// The slot numbers 0 to n - 1 in a uniformly random order (the spawner's shuffle).
    static std::vector<int> ShuffledSlots(int n, Random& random);

    bool enableSave() const { return saveType != SaveType::None; }
    bool enablePutObj() const { return saveType != SaveType::NotPutOn; }

private:
    /// Puts the saved character of one grid cell back; a damaged text is logged and dropped.
    void RestoreCell(const std::string& text, int slot, Vec3 position);
    /// Moves each character down until its picture is below the safe area's top.
    void KeepCharactersBelowTheSafeTop();
    /// The first child that is a resident and that no finger holds; the first resident when
    /// fingers hold them all; null when there is none.
    SceneObject* OldestResident() const;
    /// Whether a finger holds the object.
    bool HeldByAFinger(const SceneObject& obj) const;
    /// Takes the oldest resident out of the folder by its removal (at once if that leaves it).
    void RemoveOldestResident();
};

}  // namespace wd::game
