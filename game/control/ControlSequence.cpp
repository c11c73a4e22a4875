/*
 * Ties the play field together through state that its methods share. Prepare publishes the screen
 * limits, and Setup fills folderDic, on which GetFolder, AddAnimal and the resets rely. Each Tick
 * turns an open dialog or a covering screen into a pause of the touch input. Balloons pass through
 * calledReward: they are queued once, CheckCalledReward announces them to the flow animator, and
 * the front one is taken by RemoveCalledReward, which settles and counts it, or by
 * DeclineCalledReward, which counts nothing. Saved changes that belong together share one
 * WriteTogether.
 */
#include "game/control/ControlSequence.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"
#include "game/data/GameServices.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/dialogs/MessageDialog.h"
#include "game/input/MyInput.h"

namespace wd::game {

void ControlSequence::Prepare() {
    engine().SetTargetFrameRate(60);
    Camera* camera = Camera::Main(engine());
    // Without a main camera the limits are computed from a default Camera2D instead of being
    // skipped.
    GlobalParam::CreateScreenLimit(camera ? camera->View() : Camera2D{}, log());
}

void ControlSequence::Setup() {
    folderDic.clear();
    for (const Ref<SceneObject>& container : folderArray) {
        if (!container) continue;
        for (Transform* child : container->transform().children()) {
            FolderControl* folder = child->object().GetComponent<FolderControl>();
            if (!folder) continue;
            // Of two folders with the same type the later one takes the entry, though both get
            // their link back to the hub.
            folderDic[folder->type] = folder;
            folder->controlSequence = this;
        }
    }
}

void ControlSequence::Tick() {
    // Only a change is passed on, so that whoever else pauses the input is not overruled.
    const bool covered = fieldCovered || DialogOpen();
    if (covered == coveredSeen_) return;
    coveredSeen_ = covered;
    if (input) input->pause = covered;
}

// Looks only at direct children of the canvas object, and passes over those that are inactive in
// the hierarchy. Without a key type, one MessageDialog of whatever message is enough.
bool ControlSequence::DialogOpen(std::optional<MessageCell::KeyType> keyType) const {
    if (!canvasUI) return false;
    for (Transform* child : canvasUI->transform().children()) {
        if (!child->object().activeInHierarchy()) continue;
        const MessageDialog* dialog = child->object().GetComponent<MessageDialog>();
        if (dialog && (!keyType || dialog->keyType == *keyType)) return true;
    }
    return false;
}

float ControlSequence::CreaturesCeiling() const {
    const long long frame = engine().time().frameCount();
    // The first caller in a frame measures the rectangles and later callers get the stored value,
    // so a rectangle moved in between counts from the next frame. Bottom edges at 3.2 and 2.8 give
    // 2.8.
    if (frame != ceilingFrame_) {
        ceilingFrame_ = frame;
        ceiling_ = std::numeric_limits<float>::infinity();
        for (const Ref<RectTransform>& keepOut : creaturesKeepClearOf)
            if (keepOut) ceiling_ = std::min(ceiling_, keepOut->WorldRect().y);
    }
    return ceiling_;
}

FolderControl* ControlSequence::GetFolder(FolderType type) const {
    const Ref<FolderControl>* folder = folderDic.Find(type);
    return folder ? folder->Get() : nullptr;
}

void ControlSequence::ResetAllFolder() {
    // One commit: a reset cut short by a crash would leave a meadow without its default cats.
    prefs().WriteTogether([&] {
        for (const auto& [kind, folder] : folderDic)
            if (folder && folder->enableSave()) saveData->ResetNekoData(kind);
        // Stored after the loop, since a folder cleared later could take the default cats away
        // again.
        saveData->AddDefaultNeko();
    });
}

void ControlSequence::LoadAndSetAllFolder() {
    // The balloons that waited for a video go with the field they flew in: no video is
    // asked for them, and none is counted.
    calledReward.clear();
    for (const auto& [kind, folder] : folderDic)
        if (folder && folder->enableReset) folder->LoadAndSetObject();
}

SceneObject* ControlSequence::AddAnimal(Vec3 p, std::shared_ptr<ParamString> ps) {
    FolderControl* folder = GetFolder(ps->type);
    const TemplateRef* tmpl = nullptr;
    if (folder) {
        // Big takes its template from the second array, every other option from the first; the
        // same index is used in both.
        const auto& templates = ps->option == ParamString::OptionType::Big ? folder->template2Array
                                                                           : folder->template1Array;
        if (ps->index >= 0 && ps->index < static_cast<int>(templates.size()) &&
            templates[static_cast<size_t>(ps->index)])
            tmpl = &templates[static_cast<size_t>(ps->index)];
    }
    if (!tmpl) {
        log().Write("AddAnimal: no " + std::string(FolderControl::FolderTypeName(ps->type)) +
                    " template " + std::to_string(ps->index) + " for " +
                    (ps->csvCell ? ps->csvCell->id : std::string("?")));
        return nullptr;
    }
    SceneObject& obj = scene().Instantiate(**tmpl, p);
    auto* chara = obj.GetComponent<FolderControl::Character>();
    // An object without a Character is returned as placed: it gets no parent folder, size, speed
    // or pattern.
    if (!chara) return &obj;
    obj.transform().SetParent(&folder->transform(), true);
    obj.transform().SetLocalScale(obj.transform().localScale() * ps->size);
    // A pattern index outside the folder's textures is no error: the character joins with a null
    // pattern.
    std::shared_ptr<Texture> pattern;
    if (ps->pattern >= 0 && ps->pattern < static_cast<int>(folder->textureArray.size()))
        pattern = folder->textureArray[static_cast<size_t>(ps->pattern)];
    if (Animator* animator = obj.GetComponent<Animator>()) animator->speed = ps->speed;
    // The record is given away here, so whatever is needed from ps has to be read before this
    // line.
    chara->JoinAsCharacter(std::move(ps), *this, *folder, std::move(pattern));
    return &obj;
}

void ControlSequence::QueueCalledReward(WaitingReward waiting) {
    // Balloons are compared by their live pointer. An entry whose balloon was destroyed reads as
    // null, so it never passes for the new one.
    const bool queued =
        std::any_of(calledReward.begin(), calledReward.end(),
                    [&](const WaitingReward& w) { return w.Get() == waiting.Get(); });
    if (!queued) calledReward.push_back(waiting);
}

void ControlSequence::CheckCalledReward() {
    if (calledReward.empty()) return;
    // Set before the trigger so that the change of screen leaves the folders alone;
    // LoadAndSetAllFolder would empty the very queue that the reward screen is about to serve.
    skipObjectReset = true;
    FireFlow("Reward");
}

void ControlSequence::RemoveCalledReward(bool successFlag) {
    if (!calledReward.empty()) {
        RewardBalloon* balloon = calledReward.front().Get();
        // Off the queue before it is settled, so whatever the balloon runs while bursting or
        // leaving already sees the queue without it.
        calledReward.erase(calledReward.begin());
        // The balloon's burst and the video's count are one commit: a crash between them
        // would keep the passengers of a video never counted. A balloon destroyed while it
        // waited has nothing left to settle, but the video counts.
        prefs().WriteTogether([&] {
            if (balloon) {
                if (successFlag)
                    balloon->DoneReward();
                else
                    balloon->RemoveStart();
            }
            saveData->AddMovieCount(successFlag);
        });
    }
    // Fired even when nothing was waiting, so the flow gets its way back to the field in either
    // case.
    FireFlow("Game");
}

// Reading clears the flag, so one Yes starts one video, and several Yes answers before a read
// count as one.
bool ControlSequence::TakeRewardVideoAccepted() {
    const bool accepted = rewardVideoAccepted_;
    rewardVideoAccepted_ = false;
    return accepted;
}

void ControlSequence::DeclineCalledReward() {
    if (calledReward.empty()) return;
    RewardBalloon* balloon = calledReward.front().Get();
    calledReward.erase(calledReward.begin());
    // A balloon destroyed while it waited is simply dropped from the queue.
    if (balloon) balloon->DriftOn();
}

SceneObject* ControlSequence::DispDialog(MessageCell::KeyType keyType) {
    const MessageCell* cell = messageData ? messageData->Find(keyType) : nullptr;
    // Button values count from 1: value 1 picks template 0. Value 0 and a missing message both end
    // below zero, which also keeps the bounds check from reading a null messageData.
    const int at = cell ? static_cast<int>(cell->button) - 1 : -1;
    if (at < 0 || at >= static_cast<int>(messageData->dialogTemplateArray.size())) {
        log().Write("DispDialog: no dialog for message " +
                    std::string(MessageCell::kKeyTypeNames.Name(keyType)));
        return nullptr;
    }
    SceneObject& dialog =
        scene().Instantiate(*messageData->dialogTemplateArray[static_cast<size_t>(at)]);
    if (MessageDialog* message = dialog.GetComponent<MessageDialog>())
        message->Open(*this, keyType);
    // DialogOpen finds dialogs only under this object, so being placed here is what makes an
    // active dialog pause the touch input at a later Tick.
    if (canvasUI) dialog.transform().SetParent(&canvasUI->transform(), true);
    dialog.transform().SetLocalScale({1, 1, 1});
    // The dialog fills the area its anchors give it on the canvas, wherever it was made.
    if (RectTransform* rect = dialog.GetComponent<RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    return &dialog;
}

// Reads the input's own flag, not coveredSeen_, so a pause set by others counts too. Without an
// input the field is not paused.
bool ControlSequence::pause() const {
    const MyInput* touches = input.Get();
    return touches && touches->pause;
}

void ControlSequence::UpdateKeyNumber() {
    // The two counters are independent: either is left as it is when its label or its data source
    // is absent.
    if (keyCount && saveData) keyCount->SetText(KeyCountText(saveData->GetKeyNumber()));
    if (TotalCount && csvData) TotalCount->SetText(csvData->GetTotalUnlockString());
}

std::string ControlSequence::KeyCountText(int keyNumber) {
    return keyNumber <= 99 ? "x" + std::to_string(keyNumber) : std::string("x99+");
}

PreferenceStore& ControlSequence::prefs() const { return GameServices::Prefs(engine()); }
DebugLog& ControlSequence::log() const { return GameServices::Log(engine()); }
AnalyticsSink& ControlSequence::analytics() const { return GameServices::Analytics(engine()); }
const SystemLanguage& ControlSequence::language() const { return GameServices::Language(engine()); }

void ControlSequence::FireFlow(const std::string& trigger) {
    // Without an Animator on this object the trigger is dropped silently.
    if (Animator* flow = object().GetComponent<Animator>()) flow->SetTrigger(trigger);
}

}  // namespace wd::game
