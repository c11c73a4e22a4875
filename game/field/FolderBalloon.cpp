/*
 * Decides which balloon comes next and builds it with its passengers already seated. Setup must
 * run first, since it turns the catalogue's balloon rows into the weighted pools that later draws
 * rely on. MakeNextTemplate then takes a kind from the unlock queue or, if that is empty, from the
 * current batch, checks that it can be filled, and hands its pool to GetResultArrayRandom, which
 * seats the passengers through AddPassenger. The finished balloon stays inactive under nextBalloon
 * until the launching state moves it out. LoadAndSetObject empties both queues but keeps the
 * pools.
 */
#include "game/field/FolderBalloon.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"
#include "game/data/ParamString.h"
#include "game/field/MyBalloonParam.h"
#include "game/field/UniformShuffle.h"
#include "game/input/MySound.h"
#include "game/objects/CharaAction.h"

namespace wd::game {
namespace {

using BalloonType = FolderBalloon::BalloonType;
using FolderType = FolderControl::FolderType;

// Setup builds pools for these kinds alone; a kind left out has no pool, so CanFill turns it down.
constexpr BalloonType kKinds[] = {BalloonType::Normal, BalloonType::Tora, BalloonType::Big,
                                  BalloonType::Accessory, BalloonType::Item};

/// The balloon that features a kind unlocked with keys follows the kind's folder.
BalloonType KindFeaturing(const CSVCell& cell) {
    switch (cell.type) {
        case FolderType::OtherAnimal:
            return BalloonType::Tora;
        case FolderType::Accessory:
            return BalloonType::Accessory;
        default:
            return BalloonType::Normal;
    }
}

}  // namespace

FolderControl::FolderType FolderBalloon::PassengerKind(BalloonType kind) {
    switch (kind) {
        case BalloonType::Tora:
            return FolderType::OtherAnimal;
        case BalloonType::Accessory:
            return FolderType::Accessory;
        case BalloonType::Item:
            return FolderType::Item;
        default:
            return FolderType::Neko;
    }
}

void FolderBalloon::Setup() {
    FolderControl::Setup();
    animator = object().GetComponent<Animator>();
    randomArray.clear();
    for (BalloonType kind : kKinds)
        if (!TemplatesOf(kind).empty()) BuildPool(kind, TemplatesOf(kind));
    if (controlSequence) controlSequence->UpdateKeyNumber();
}

void FolderBalloon::BuildPool(BalloonType kind, const std::vector<TemplateRef>& templates) {
    // The entry is made before the catalogue is checked, so a pool can exist and still be empty;
    // CanFill tests for both.
    Pool& pool = randomArray[kind];
    const CSVData* csv = controlSequence ? controlSequence->csvData.Get() : nullptr;
    if (!csv) return;
    const std::vector<std::string>* ids = csv->dataForFolder.Find(FolderType::Balloon);
    for (const TemplateRef& tmpl : templates) {
        // The template's place in template1Array picks the catalogue row: the one at place 2 takes
        // the third id of the Balloon folder. A template that stands there twice counts at its
        // first place.
        const auto at = std::find(template1Array.begin(), template1Array.end(), tmpl);
        const size_t i = static_cast<size_t>(at - template1Array.begin());
        const std::string name = tmpl ? tmpl->name : std::string("(none)");
        if (at == template1Array.end() || !ids || i >= ids->size()) {
            controlSequence->log().Write(
                "FolderBalloon: balloon template " + name +
                " has no catalogue Balloon row at its place in template1Array");
            continue;
        }
        const std::shared_ptr<const CSVCell>* cell = csv->dataForDic.Find((*ids)[i]);
        if (!cell) continue;
        // The weight is the number of copies: rates of 3 and 1 give four entries, so the first row
        // is drawn three times in four. A rate of zero or less adds none.
        for (int n = 0; n < (*cell)->appearance_rate; ++n) pool.push_back(*cell);
    }
}

void FolderBalloon::Tick() {
    FolderControl::Tick();
    if (!animator || !controlSequence) return;
    const bool running = !controlSequence->pause();
    if (animator->enabled() != running) animator->SetEnabled(running);
}

void FolderBalloon::LoadAndSetObject() {
    FolderControl::LoadAndSetObject();
    // Both clears come before QueueUnlockedNeverMet: after it they would wipe the owed kinds, and
    // without them a reload would queue those kinds twice.
    nextArray.clear();
    unlockedIdArray.clear();
    QueueUnlockedNeverMet();
    prePattern = -1;
    if (animator) animator->Rebind();
}

void FolderBalloon::QueueUnlockedNeverMet() {
    // The queue lives only in memory: a game closed or killed between the last key and the
    // balloon it promised would otherwise keep the player's keys and never bring the kind.
    // A kind the keys unlocked that no balloon has brought yet is still owed its balloon.
    if (!controlSequence || !controlSequence->csvData) return;
    const PreferenceStore& prefs = controlSequence->prefs();
    for (const auto& [kind, ids] : controlSequence->csvData->dataForFolder) {
        for (const std::string& id : ids) {
            const CSVCell& row = **controlSequence->csvData->dataForDic.Find(id);
            if (row.required_key > 0 && row.isUnlock(prefs) && prefs.GetInt(row.countKey()) == 0)
                AddUnlock(id);
        }
    }
}

void FolderBalloon::AddUnlock(const std::string& key) { unlockedIdArray.push_back(key); }

const FolderBalloon::Pool* FolderBalloon::PoolOf(BalloonType kind) const {
    const auto it = randomArray.find(kind);
    return it == randomArray.end() ? nullptr : &it->second;
}

const std::vector<TemplateRef>& FolderBalloon::TemplatesOf(BalloonType kind) const {
    switch (kind) {
        case BalloonType::Tora:
            return toraArray;
        case BalloonType::Big:
            return bigArray;
        case BalloonType::Accessory:
            return accessoryArray;
        case BalloonType::Item:
            return rewardArray;
        default:
            return normalArray;
    }
}

void FolderBalloon::MakeBalloonArray() {
    const MyBalloonParam& tuning = *controlSequence->balloonParam;
    Random& random = engine().random();
    // Range leaves out its upper bound, hence the + 1. With a = 4, otherNum = 1 and rewardNum = 1
    // the batch holds three normal balloons and a special one in shuffled order, a normal one put
    // in front and an item balloon at the end: six in all.
    const int a = random.Range(tuning.randMin, tuning.randMax + 1);
    std::vector<BalloonType> special{BalloonType::Big};
    if (HasUnlocked(FolderType::OtherAnimal)) special.push_back(BalloonType::Tora);
    // Three entries against one for each other kind: with both folders unlocked, a special balloon
    // is an Accessory one three times in five.
    if (HasUnlocked(FolderType::Accessory))
        special.insert(special.end(), 3, BalloonType::Accessory);
    for (int i = 1; i < a; ++i) nextArray.push_back(BalloonType::Normal);
    for (int i = 0; i < tuning.otherNum; ++i)
        nextArray.push_back(
            special[static_cast<size_t>(random.Range(0, static_cast<int>(special.size())))]);
    // The shuffle comes before the fixed places are filled, so the batch still opens with a normal
    // balloon and closes with the item ones. It runs over the whole queue, so a batch must start
    // from an empty one.
    UniformShuffle(nextArray, random);
    if (a >= 1) nextArray.push_front(BalloonType::Normal);
    for (int i = 0; i < tuning.rewardNum; ++i) nextArray.push_back(BalloonType::Item);
}

bool FolderBalloon::HasUnlocked(FolderType kind) const {
    const std::vector<std::string>* ids = controlSequence->csvData->dataForUnlock.Find(kind);
    return ids && !ids->empty();
}

bool FolderBalloon::CanFill(BalloonType kind, bool featured) const {
    const Pool* pool = PoolOf(kind);
    if (!pool || pool->empty()) return false;
    if (featured) return true;
    if (!HasUnlocked(PassengerKind(kind))) return false;
    // An item passenger also borrows the pattern of an unlocked cat, so both folders must have a
    // row to draw.
    return kind != BalloonType::Item || HasUnlocked(FolderType::Neko);
}

void FolderBalloon::MakeNextTemplate() {
    if (!controlSequence || !nextBalloon) return;
    if (nextArray.empty()) MakeBalloonArray();
    BalloonType kind = BalloonType::Normal;
    std::shared_ptr<const CSVCell> featured;
    // An unlocked kind jumps ahead and leaves nextArray untouched, so the batch resumes where it
    // was. An id the catalogue does not know is dropped, and a normal balloon with drawn
    // passengers comes in its turn.
    if (!unlockedIdArray.empty()) {
        const std::string id = unlockedIdArray.front();
        unlockedIdArray.pop_front();
        if (const auto* cell = controlSequence->csvData->dataForDic.Find(id)) featured = *cell;
        if (featured) kind = KindFeaturing(*featured);
    } else if (!nextArray.empty()) {
        kind = nextArray.front();
        nextArray.pop_front();
    }
    if (!CanFill(kind, featured != nullptr)) {
        controlSequence->log().Write("FolderBalloon: the catalogue cannot fill a balloon of kind " +
                                     std::to_string(static_cast<int>(kind)) +
                                     "; a normal balloon comes instead");
        kind = BalloonType::Normal;
        // With the featured cell dropped too, the normal balloon draws its passengers from the
        // unlocked cats.
        featured = nullptr;
        if (!CanFill(kind, false)) return;
    }
    GetResultArrayRandom(kind, featured, randomArray[kind]);
}

BalloonAction* FolderBalloon::GetResultArrayRandom(
    BalloonType balloonType, const std::shared_ptr<const CSVCell>& unlockedCell,
    const Pool& selArray) {
    Random& random = engine().random();
    // A featured kind takes the pool's first row without a draw. Either way selArray must hold a
    // row, which CanFill has checked.
    const std::shared_ptr<const CSVCell>& row =
        unlockedCell
            ? selArray[0]
            : selArray[static_cast<size_t>(random.Range(0, static_cast<int>(selArray.size())))];
    if (row->index < 0 || row->index >= static_cast<int>(template1Array.size()) ||
        !template1Array[static_cast<size_t>(row->index)]) {
        controlSequence->log().Write("FolderBalloon: no balloon template " +
                                     std::to_string(row->index) + " for " + row->id);
        return nullptr;
    }
    SceneObject& obj = scene().Instantiate(*template1Array[static_cast<size_t>(row->index)]);
    obj.SetActive(false);
    obj.transform().SetParent(&nextBalloon->transform(), true);
    BalloonAction* balloon = obj.GetComponent<BalloonAction>();
    if (!balloon) {
        controlSequence->log().Write("FolderBalloon: balloon template " + obj.name() +
                                     " has no BalloonAction");
        // Removed at once: a leftover child of nextBalloon would be taken for a waiting balloon
        // and launched.
        scene().DestroyNow(obj);
        return nullptr;
    }
    balloon->controlSequence = controlSequence.Get();
    balloon->balloonParam = std::make_shared<ParamString>();
    balloon->balloonParam->CSV2Param(row);
    for (const Vec3& position : balloon->GetNekoPosition(balloonType))
        AddPassenger(*balloon, balloonType, position, unlockedCell);
    if (MySound* sound = controlSequence->sound.Get(); sound && !sound->attachArray.empty())
        balloon->catAppearSound = sound->attachArray[static_cast<size_t>(
            random.Range(0, static_cast<int>(sound->attachArray.size())))];
    // The balloon is given the previous start position and returns its own, which is kept for the
    // next one; -1 means none came before.
    prePattern = balloon->SetStartPosition(prePattern);
    return balloon;
}

void FolderBalloon::AddPassenger(BalloonAction& balloon, BalloonType balloonType, Vec3 position,
                                 const std::shared_ptr<const CSVCell>& unlockedCell) {
    CSVData& csv = *controlSequence->csvData;
    const std::shared_ptr<const CSVCell> cell =
        unlockedCell ? unlockedCell : csv.GetRandomUnlockedData(PassengerKind(balloonType));
    auto record = std::make_shared<ParamString>();
    record->CSV2Param(cell);
    std::shared_ptr<const CSVCell> reference;
    switch (balloonType) {
        case BalloonType::Normal:
            record->ChangeSizeRandom(engine().random());
            break;
        case BalloonType::Big:
            record->ChangeBigSize();
            break;
        case BalloonType::Item:
            reference = csv.GetRandomUnlockedData(FolderType::Neko);
            if (reference) record->pattern = reference->pattern;
            break;
        default:
            break;
    }
    SceneObject* passenger = controlSequence->AddAnimal(position, record);
    if (!passenger) return;
    // As a child of the balloon, the passenger goes along when the launch moves the balloon to the
    // spawner's folder.
    passenger->transform().SetParent(&balloon.transform(), true);
    if (CharaAction* chara = passenger->GetComponent<CharaAction>()) {
        chara->startMode = CharaAction::StartMode::InBalloon;
        chara->refNekoCell = reference;
    }
    if (!cell) return;
    // A passenger earns at most one mark: an empty disp sets the movie reward flag; otherwise a
    // kind that costs keys and still has a count of zero sets the new one. Nothing here clears a
    // flag, so one such passenger marks the whole balloon.
    if (cell->disp.empty())
        balloon.SetMovieRewardFlag(true);
    else if (record->csvCell->required_key > 0 &&
             controlSequence->prefs().GetInt(record->csvCell->countKey(), 0) == 0)
        balloon.SetCollectionNewFlag(true);
}

}  // namespace wd::game
