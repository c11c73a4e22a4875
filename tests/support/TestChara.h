#pragma once
// A stand-in for the characters of game/objects, for tests of the folders and the hub that
// need no art or animation: a component that takes the record the hub hands it and leaves
// its folder for RemoveTemporary when removed.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/control/ControlSequence.h"
#include "game/data/ParamString.h"
#include "game/field/FolderControl.h"

namespace wd::game::test {

class TestChara : public Component,
                  public FolderControl::Resident,
                  public FolderControl::Character {
public:
    void RemoveStart() override {
        ++removed;
        FolderControl* parking = hub ? hub->removeTemporaryFolder() : nullptr;
        if (parking)
            object().transform().SetParent(&parking->transform(), true);
        else
            scene().DestroyNow(object());
    }
    ParamString* characterRecord() override { return param.get(); }
    void JoinAsCharacter(std::shared_ptr<ParamString> record, ControlSequence& h,
                         FolderControl& folder, std::shared_ptr<Texture> pattern) override {
        param = std::move(record);
        hub = &h;
        parentFolder = &folder;
        patternTex = std::move(pattern);
    }
    void MarkLoaded() override { loadedObjFlag = true; }

    std::shared_ptr<ParamString> param;
    Ref<ControlSequence> hub;
    Ref<FolderControl> parentFolder;
    std::shared_ptr<Texture> patternTex;
    bool loadedObjFlag = false;
    int removed = 0;
};

}  // namespace wd::game::test
