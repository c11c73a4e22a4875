#pragma once
// The balloon spawner as authored content: the tuning with the two marks a balloon can wear
// (a new kind in it, a rewarded video), the "Balloon" folder with its spawn timer, and the
// hidden "NextBalloon" folder where the next balloon waits.
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Template.h"

namespace wd {
class Scene;
class SceneObject;
}  // namespace wd

namespace wd::game {
class FolderBalloon;
class FolderControl;
class MyBalloonParam;
}  // namespace wd::game

namespace wd::content {

/// The spawner's two folders.
struct SpawnerFolders {
    game::FolderBalloon& balloon;
    game::FolderControl& nextBalloon;
};

/// The spawn timer: a first state stretched to the first wait, then a launching state that
/// starts over every time its one-second clip (stretched to the later wait) has played.
AnimatorControllerRef SpawnTimerController();

/// "MyBalloonParam" under `parent` (null: a root) with the default tuning and the marks a
/// balloon can wear, in BalloonAction::OptionObjType order: `MarkNew` (a new kind rides in
/// it) and `MarkVideo` (a rewarded video). A mark bobs and sways on its balloon's shoulder so
/// that it catches the eye, hops off with RemoveAnimation and fades out on "Remove".
game::MyBalloonParam& BuildBalloonParam(Scene& scene, SceneObject* parent = nullptr);

/// "Balloon" and "NextBalloon" as the last children of `container`. `balloonTemplates` are
/// the balloon templates in the catalogue's order of balloon rows (assets/ROSTER.md); each
/// joins the list of its roster kind (content/Roster.h).
SpawnerFolders BuildSpawnerFolders(Scene& scene, SceneObject& container,
                                   const std::vector<TemplateRef>& balloonTemplates);

}  // namespace wd::content
