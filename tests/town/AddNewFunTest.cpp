/*
 * Checks that the popup, built with no asset folders and no textures, is attached at first, then
 * removes itself and puts the pending id back to 0.
 */
#include "town/AddNewFun.h"

#include "core/Ui.h"
#include "engine/Assets.h"
#include "support/ConnectedGame.h"

namespace tavik {
namespace {

using NewFunction = ConnectedGame;

TEST_F(NewFunction, ThePopupGoesByItselfWhenItsPanelIsMissing) {
    assets::setFolders({});
    textures::dropAll();
    scene().setNewFunId(3004);
    scene().replaceAddNewFun(MAINTOWNCONFIG{});
    ASSERT_NE(scene().getAddNewFun(), nullptr);
    pass(0.1f);
    EXPECT_EQ(scene().getAddNewFun(), nullptr);
    EXPECT_EQ(scene().getNewFunId(), 0);
}

}  // namespace
}  // namespace tavik
