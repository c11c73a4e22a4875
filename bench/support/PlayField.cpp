/*
 * Brings the play scene to a running game and fills it on request. The constructor starts the
 * scene, reads the catalogue's rows, walks the flow from title to game and then stops the
 * spawner's timer. After that the Add methods turn catalogue rows into records and have the hub
 * make cats from them, while balloons are instantiated from the folder's templates. Cats and
 * balloons each have a running counter that picks the next row or template, so successive calls
 * carry on where the last one stopped.
 */
#include "bench/support/PlayField.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/FlowAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVData.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/objects/BalloonAction.h"
#include "game/objects/CharaAction.h"

namespace wd::bench {

namespace {

// The limit for each wait in EnterGame, not for both together: 300 frames of 1/60 s are 5 seconds
// of game time.
constexpr int kMaxFramesToGame = 300;

using Kind = game::FolderControl::FolderType;

/// The catalogue rows of a kind that are real entries, not the stand-in of unknown kinds.
std::vector<std::string> RowsOf(const game::CSVData& csv, Kind kind) {
    std::vector<std::string> ids;
    // A kind without rows gives an empty list. Every id listed must also have an entry in
    // dataForDic, since the result of Find is dereferenced.
    if (const auto* rows = csv.dataForFolder.Find(kind))
        for (const std::string& id : *rows)
            if (*csv.dataForDic.Find(id) != csv.noDataCell) ids.push_back(id);
    return ids;
}

}  // namespace

namespace {
// Runs inside the constructor's initialiser list, which needs world_ declared before hub_: members
// are initialised in the order of their declaration.
game::ControlSequence& Started(GameWorld& world, bool drawn) {
    if (drawn) world.InstallRenderer();
    return world.StartPlayField();
}
}  // namespace

PlayField::PlayField(bool drawn, int screenWidth, int screenHeight,
                     const std::filesystem::path& saveDir)
    : world_(screenWidth, screenHeight, saveDir), hub_(&Started(world_, drawn)) {
    catRows_ = RowsOf(*hub_->csvData, Kind::Neko);
    const auto balloons = RowsOf(*hub_->csvData, Kind::Balloon);
    // Both lists must hold something: cats are picked modulo the number of rows, and the first
    // balloon row serves every balloon added.
    if (catRows_.empty() || balloons.empty())
        throw std::runtime_error("the catalogue has no cats or no balloons");
    balloonRow_ = balloons.front();
    EnterGame();
    // The spawner's timer launches balloons of its own; the benchmarks count theirs. The
    // spawner switches its timer on and off with the pause, so the timer is stopped instead.
    Animator* timer = Folder(Kind::Balloon).object().GetComponent<Animator>();
    if (!timer) throw std::runtime_error("the balloon folder has no spawn timer");
    // Stopped only after EnterGame has run its frames; StartSpawning sets the speed back to 1.
    timer->speed = 0;
}

void PlayField::EnterGame() {
    // A returning player (the how-to already seen) presses Start on the title.
    Animator* flow = hub_->object().GetComponent<Animator>();
    if (!flow) throw std::runtime_error("the hub has no flow animator");
    // Runs one frame at a time until the flow is in the state, and none if it is there already.
    // Giving up at the limit is silent, so the check at the end of EnterGame is what reports a
    // flow that got stuck, on the title or after it.
    const auto reach = [&](const char* state) {
        for (int i = 0; i < kMaxFramesToGame && flow->currentStateName() != state; ++i)
            world_.Frames(1);
    };
    reach("Title");
    // Set before another frame runs, so the flow finds the how-to marked as seen when it handles
    // the trigger.
    flow->SetInteger("HowTo", 1);
    flow->SetTrigger(content::kStartTrigger);
    reach("Game");
    if (flow->currentStateName() != "Game")
        throw std::runtime_error("the flow never reached the play field");
}

PhysicsWorld& PlayField::physics() { return hub_->scene().System<PhysicsWorld>(); }

// Throws instead of returning null, so callers can use the result directly.
game::FolderControl& PlayField::Folder(Kind type) const {
    game::FolderControl* folder = hub_->GetFolder(type);
    if (!folder)
        throw std::runtime_error("the play scene has no folder " +
                                 std::string(game::FolderControl::FolderTypeName(type)));
    return *folder;
}

void PlayField::LiftCapacity(int cats, int balloons) {
    for (auto [kind, count] : {std::pair{Kind::Neko, cats}, std::pair{Kind::Balloon, balloons}}) {
        game::FolderControl& folder = Folder(kind);
        // Only ever raises a limit, and 0 means none: with a max of 20, asking for 50 gives 50,
        // asking for 10 leaves 20 and asking for 0 lifts it altogether. A max already 0 stays 0.
        if (count == 0 || (folder.max != 0 && folder.max < count)) folder.max = count;
    }
}

std::shared_ptr<game::ParamString> PlayField::Record(const std::string& id) const {
    // A new record for each call, so giving one cat a random size leaves the others of its row
    // alone.
    auto record = std::make_shared<game::ParamString>();
    record->CSV2Param(*hub_->csvData->dataForDic.Find(id));
    return record;
}

void PlayField::AddWalkingCats(int n) {
    const auto& limits = game::GlobalParam::limits();
    Random& random = engine().random();
    for (int i = 0; i < n; ++i) {
        // With 3 rows, five cats take rows 0, 1, 2, 0, 1. Balloon passengers draw on the same
        // counter.
        auto record = Record(catRows_[static_cast<size_t>(nextCat_++) % catRows_.size()]);
        record->ChangeSizeRandom(random);
        // Braces evaluate from left to right, so x is drawn before y and the same random sequence
        // gives the same places.
        const Vec3 at{random.Range(limits.limit1.x, limits.limit2.x),
                      random.Range(limits.limit1.y, limits.limit2.y), 0};
        if (!hub_->AddAnimal(at, record)) throw std::runtime_error("the hub made no cat");
    }
}

void PlayField::SaveAFullField() {
    Random& random = engine().random();
    const auto save = [&](Kind kind, const std::vector<std::string>& rows) {
        // Fills as many slots as the folder's max says at this moment. A folder without a limit
        // (max 0) gets nothing saved, so lifting the limit first would leave its part of the save
        // empty.
        for (int i = 0; i < Folder(kind).max; ++i) {
            auto record = Record(rows[static_cast<size_t>(i) % rows.size()]);
            // Of 20 cats, numbers 7 and 15 are the big ones; other animals are never made big
            // here.
            if (kind == Kind::Neko && i % 8 == 7)
                record->ChangeBigSize();
            else
                record->ChangeSizeRandom(random);
            hub_->saveData->SaveNekoData(*record);
        }
    };
    save(Kind::Neko, catRows_);
    save(Kind::OtherAnimal, RowsOf(*hub_->csvData, Kind::OtherAnimal));
}

game::BalloonAction& PlayField::AddBalloon(int passengers) {
    game::FolderControl& folder = Folder(Kind::Balloon);
    const auto& templates = folder.template1Array;
    SceneObject& obj = hub_->scene().Instantiate(
        *templates[static_cast<size_t>(nextBalloon_++) % templates.size()]);
    auto& balloon = *obj.GetComponent<game::BalloonAction>();
    balloon.controlSequence = hub_;
    balloon.balloonParam = Record(balloonRow_);
    // Replaces the counts the template came with: zero for every type, then the passengers in the
    // first slot.
    balloon.carryNumber.assign(static_cast<size_t>(game::BalloonAction::BalloonType::Max), 0);
    balloon.carryNumber[0] = passengers;
    // Must come before the seats are used, as riders are placed relative to where the balloon
    // stands.
    balloon.SetStartPosition(-1);
    for (Vec3 seat : balloon.GetNekoPosition(game::BalloonAction::BalloonType::Normal)) {
        auto record = Record(catRows_[static_cast<size_t>(nextCat_++) % catRows_.size()]);
        SceneObject* rider = hub_->AddAnimal(obj.transform().position() + seat, record);
        if (!rider) throw std::runtime_error("the hub made no passenger");
        rider->GetComponent<game::CharaAction>()->startMode =
            game::CharaAction::StartMode::InBalloon;
        // Riders hang under their balloon, not under the cat folder, so catCount leaves them out
        // while they ride.
        rider->transform().SetParent(&obj.transform(), true);
    }
    // Makes the balloon one that balloonCount counts and TapOldestBalloon can find.
    obj.transform().SetParent(&folder.transform(), true);
    balloons_.emplace_back(&balloon);
    return balloon;
}

void PlayField::TopUpBalloons(int count) {
    // Drops the references whose balloon is gone. If 5 are wanted and 2 of 5 have left, two are
    // added, without passengers. Surplus balloons stay, and those of the spawner are not counted.
    balloons_.erase(
        std::remove_if(balloons_.begin(), balloons_.end(), [](const auto& b) { return !b; }),
        balloons_.end());
    while (static_cast<int>(balloons_.size()) < count) AddBalloon();
}

int PlayField::catCount() const {
    return static_cast<int>(Folder(Kind::Neko).transform().childCount());
}
void PlayField::StartSpawning() {
    // Needs no null check: the constructor has already thrown if the timer was missing.
    Folder(Kind::Balloon).object().GetComponent<Animator>()->speed = 1;
}

bool TapOldestBalloon(game::ControlSequence& hub) {
    game::FolderControl* folder = hub.GetFolder(Kind::Balloon);
    if (!folder) return false;
    // Takes the first child that fits, so "oldest" rests on the folder keeping its children in
    // order of arrival.
    for (Transform* child : folder->transform().children()) {
        auto* balloon = child->object().GetComponent<game::BalloonAction>();
        if (!balloon || balloon->isExistMovieRewardObj()) continue;
        // A whole tap within one call: no frame runs between press and release.
        balloon->TouchObjectBegan();
        balloon->TouchObjectEnded();
        return true;
    }
    return false;
}

// Counts every child of the folder, the spawner's balloons included, unlike TopUpBalloons.
int PlayField::balloonCount() const {
    return static_cast<int>(Folder(Kind::Balloon).transform().childCount());
}

}  // namespace wd::bench
