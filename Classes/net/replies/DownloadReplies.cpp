/*
 * Stores the account's data as it arrives and decides what to request next. The login reply sets
 * m_loading, and the chain then runs through tree, store, skills, equipment, goods, souls, holy
 * monsters, base skills, cards, formation and altar; the update reply leads on to the fragments
 * and the end, which clears the flag. With the flag clear, many of the same handlers refresh a
 * screen instead. Each handler copies the entries before it reads the page flag that follows them.
 */
#include "core/Game.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "core/Ui.h"
#include "data/User.h"
#include "holy/MonsterAltar.h"
#include "holy/RecoverVigor.h"
#include "lineup/HelperData.h"
#include "login/LoginLayer.h"
#include "login/PilotData.h"
#include "login/SelectName.h"
#include "net/Connecter.h"
#include "net/PageBound.h"
#include "net/Request.h"
#include "shop/GoodsList.h"
#include "shop/StoreData.h"

// The login download is a chain: each reply asks for the next part. Screens ask for single parts later on.

namespace tavik {
namespace {

void showProgress(int percent) {
    // Replies also come when no loading screen is open, and the percentage is then dropped.
    if (CLoginLayer* loading = scene().getLoginLayer()) {
        loading->SetProg(static_cast<float>(percent));
    }
}

/// After a page of a backpack. Outside the download the last page still leads on, and an earlier one does not.
void continueBackpack(CPackage& page, bool downloading, Reply pack, Request samePack, Request nextPart) {
    const bool last = page.flag();
    // Outside the download the short circuit skips the count, so those pages do not use up the
    // limit.
    if (downloading && askForNextPage(pack, !last)) {
        // During the download a list cut off by the page limit takes the other branch, so the
        // chain goes on instead of stopping. An earlier page outside the download requests
        // nothing.
        request(samePack).send();
    } else if (last || downloading) {
        request(nextPart).send();
    }
}

/// After a page of a collection, which is always fetched to its end. Tells whether that was the last page.
bool continueCollection(CPackage& page, bool downloading, Reply collection, Request sameCollection, Request nextPart) {
    // The page carries a "last" flag while the counter wants "more follows", hence the negation.
    if (askForNextPage(collection, !page.flag())) {
        request(sameCollection).send();
        return false;
    }
    if (downloading) {
        // Only the download leads on to another part. A refresh that began with the skills
        // therefore runs through equipment and goods and ends with the souls.
        request(nextPart).send();
    }
    return true;
}

void showNewFormation() {
    // The first open screen in this order decides: the formation is rebuilt, the holy monster
    // screen is left alone, the altar is refreshed, and the card list replaces the entourage.
    if (scene().getNewFormation()) {
        scene().replaceNewFormation();
    } else if (!scene().getHolyMonster()) {
        if (CMonsterAltar* altar = scene().getMonsterAltar()) {
            altar->upChangeUi();
        } else if (scene().getIntensifyEquip()) {
            // This leaves the whole function, so the helpers' card details are not requested while
            // the strengthening screen is open.
            return;
        } else if (scene().getEntourage()) {
            scene().replaceCard(LineupMode::Own);
        }
    }
    if (CHelperData* helpers = scene().getHelperData()) {
        helpers->requestCardInfo();
    }
}

}  // namespace

void CConnecter::ApLoginCreatePackage(CPackage& message) {
    // The role data must be stored before the next line, which writes the name into it.
    scene().storeCreateRoleData();
    scene().getPilotData()->copyNamePackage(message);
    scene().replaceCartoon();
}

void CConnecter::ApRnadNamePackage(CPackage& message) {
    // Without role data there is nowhere to keep a name, so the reply is ignored.
    if (!scene().getPilotData()) {
        return;
    }
    scene().getPilotData()->copyNamePackage(message);
    if (CSelectName* naming = scene().getSelectName()) {
        naming->SetRandName(scene().getPilotData()->GetData().name);
    }
}

void CConnecter::ApCreateRolePackage(CPackage& message) {
    // A true flag means that the role was accepted, and the loading screen follows. Otherwise the
    // player gets a message and the name field is reset.
    if (message.flag()) {
        return scene().replacedLoding(1.0F);
    }
    prompt(text("PILOT17"));
    if (CSelectName* naming = scene().getSelectName()) {
        naming->SetRandName("");
    }
}

void CConnecter::ApLoginAckPackage(CPackage& message) {
    // The later handlers test this flag to tell the login chain from a single refresh, so it is
    // set before the first request goes out.
    m_loading = true;
    // A negative result ends the chain here: the error screen opens and no further part is
    // requested.
    if (CUser::Get()->copyLoginPackage(message) < 0) {
        return scene().replaceLoginAccountError();
    }
    showProgress(3);
    request(Request::Tree).send();
}

void CConnecter::ApTree(CPackage& message) {
    CUser::Get()->copyTreePackage(message);
    scene().setTreeTime(CUser::Get()->GetTree().cooldownSeconds);
    if (m_loading) {
        request(Request::ItemStore).send();
    }
}

void CConnecter::ItemStorePackage(CPackage& message) {
    CStoreData::Get()->copyPackage(message);
    if (m_loading) {
        request(Request::SkillPack).send();
    } else {
        // Outside the download the store was asked for by itself, so its screen opens now.
        scene().replaceStoreUI();
    }
}

void CConnecter::ApSkillPackage(CPackage& message) {
    CUser::Get()->copySkillPackage(message);
    showProgress(10);
    continueBackpack(message, m_loading, Reply::SkillPack, Request::SkillPack, Request::EquipPack);
}

void CConnecter::ApEquipPackage(CPackage& message) {
    CUser::Get()->copyEquipPackage(message);
    showProgress(15);
    continueBackpack(message, m_loading, Reply::EquipPack, Request::EquipPack, Request::GoodsPack);
}

void CConnecter::ApArticlePackage(CPackage& message) {
    CUser::Get()->copyArticlePackage(message);
    showProgress(25);
    continueBackpack(message, m_loading, Reply::GoodsPack, Request::GoodsPack, Request::SoulPack);
}

void CConnecter::ApSoulPackage(CPackage& message) {
    CUser::Get()->copySoulPackage(message);
    continueCollection(message, m_loading, Reply::SoulPack, Request::SoulPack, Request::HolyMonsterPack);
}

void CConnecter::ApHolyMonsterPackage(CPackage& message) {
    CUser::Get()->copyHolyMonsterPackage(message);
    // The call stands first because it also sends the next request. With the m_loading test in
    // front, the short circuit would skip it during the download and the chain would stop.
    if (continueCollection(message, m_loading, Reply::HolyMonsterPack, Request::HolyMonsterPack,
                           Request::BaseSkillPack) &&
        !m_loading) {
        scene().loadHolyUi(true);
    }
}

void CConnecter::ApBaseSkillPackage(CPackage& message) {
    CUser::Get()->copyBaseSkillPackage(message);
    continueCollection(message, m_loading, Reply::BaseSkillPack, Request::BaseSkillPack, Request::CardPack);
}

void CConnecter::ApCardListPackage(CPackage& message) {
    CUser::Get()->copyCardPackage(message);
    showProgress(40);
    // Outside the download the last card page also requests the formation, whose reply then
    // refreshes the screen that shows it.
    continueBackpack(message, m_loading, Reply::CardPack, Request::CardPack, Request::Formation);
}

void CConnecter::ApTeamInfoPackage(CPackage& message) {
    CUser::Get()->copyFormaPackage(message);
    showProgress(45);
    if (m_loading) {
        request(Request::Altar).u8(0).send();
    } else {
        showNewFormation();
    }
}

void CConnecter::ApUpdatePackage(CPackage& message) {
    CUser::Get()->copyUpdatePackage(message);
    scene().ResetMenuData();
    if (m_loading) {
        // During the download the reply only leads on to the fragments; the popups below are
        // refreshed for later updates.
        return request(Request::FragmentPack).send();
    }
    if (CRecoverVigor* popup = scene().getRecoverVigor()) {
        popup->useRenew();
    }
    if (CGoodsList* recharge = scene().getGoodsList()) {
        recharge->refrashUI();
    }
}

void CConnecter::ApBrispaPackage(CPackage& message) {
    // Fragments go through the same copy routine as goods, but are counted under their own reply
    // id.
    CUser::Get()->copyArticlePackage(message);
    continueCollection(message, m_loading, Reply::FragmentPack, Request::FragmentPack, Request::DownloadEnd);
}

void CConnecter::ApLoginEndPackage(CPackage&) {
    showProgress(50);
    scene().openLoadingEndTimer();
    // From here on the handlers above treat a reply as a refresh. The flag is cleared before the
    // game is told that the data is complete.
    m_loading = false;
    CGame::Get()->setLoadNetDataSuccess();
}

}  // namespace tavik
