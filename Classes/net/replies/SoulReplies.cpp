/*
 * Reads replies about refining, splitting cards and the star tree. Refining values go into shared
 * track data or directly to the open screen, goods from split cards go into the packs, and a star
 * tree reply becomes one record handed to its screen. The parsers have to read the fields strictly
 * in message order, as nothing in the message marks where a field begins.
 */
#include "cards/ForgeMonster.h"
#include "cards/ForgeMonsterData.h"
#include "cards/ForgeMonsterLayer.h"
#include "cards/ResolveCard.h"
#include "cards/RoleImprove.h"
#include "core/MainScene.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "net/Connecter.h"
#include "tables/CardMapXML.h"

namespace tavik {
namespace {

constexpr std::size_t kStarTreeTextWidth = 64;

void recMonsterData(CPackage& in) {
    // The message gives no count, so the local list decides how many records are read. Its length
    // has to match what the server sends.
    for (CForgeMonsterInfo& track : CForgeMonsterData::forceInstance()->tracks) {
        track.level = in.u16();
        track.soulPoint = in.u16();
        track.openLevel = in.u16();
        track.isOpen = in.u8() == 1;
    }
}

IMPROVEDATA readStarTree(CPackage& in) {
    IMPROVEDATA data;
    data.cardId = in.u16();
    data.cardKey = in.u16();
    data.stage = in.u8();
    data.stars = in.u32();
    data.starsTotal = in.u32();
    data.gainCode = in.u32();
    // This count is sent in 32 bits but kept in 16. The full width must be read, or the fields
    // after it would be taken from the wrong place; the same goes for trainCount.
    data.starsNeeded = static_cast<std::uint16_t>(in.u32());
    data.coinsNeeded = in.u32();
    data.trainCount = static_cast<std::uint16_t>(in.u32());
    for (std::uint32_t& total : data.totals) {
        total = in.u32();
    }
    data.text = in.text(kStarTreeTextWidth);
    // The picture, quality and vocation are not sent but looked up by card id. Without a table row
    // they keep their initial values.
    if (const CARDMAPXML* row = getCardByXml(data.cardId)) {
        data.pictureName = row->pictureName;
        data.quality = row->quality;
        data.vocation = row->vocation;
    }
    return data;
}

}  // namespace

void CConnecter::ApForgeMonsterPkg(CPackage& message) {
    recMonsterData(message);
    if (auto* overview = scene().getForgeMonsterLayer()) {
        overview->loadDynamicUI();
    }
}

void CConnecter::ApForgeMonsterPkg_(CPackage& message) {
    // The Ref keeps the screen alive until the update has returned, even if the scene lets go of
    // it meanwhile.
    if (const Ref<CForgeMonster> refinery = scene().getForgeMonster()) {
        message.u8();  // unused, and no result flag
        const int level = message.u16();
        const int soulPoint = message.u16();
        refinery->upDataLocalData(level, soulPoint);
    }
}

void CConnecter::CardSeparate(CPackage& message) {
    // Everything is read before the packs are touched. The key leads each entry and is passed to
    // the lambda, so it has to be copied into the goods by hand.
    const std::vector<ARTICLEDATA> gained = message.list<std::uint16_t>([&message](int key) {
        ARTICLEDATA goods = readGoods(message);
        goods.key = key;
        return goods;
    });
    for (const ARTICLEDATA& goods : gained) {
        // Souls live in a pack of their own; any other kind goes into the article pack.
        if (goods.kind == GoodsKind::Soul) {
            inputDataToSoulPackage(goods, goods.key);
        } else {
            inputDataToArticlePackage(goods, goods.key);
        }
    }
    // The popup gets the complete list, souls included, after the packs already hold the goods.
    scene().replaceCardSeparatePopup(gained);
    if (auto* panel = scene().getResolveCard()) {
        panel->renewUi();
    }
}

void CConnecter::receiveRoleImprove(CPackage& message) {
    IMPROVEDATA data = readStarTree(message);
    // A reply can arrive before the screen exists, so it is created here and then filled through a
    // fresh lookup.
    if (!scene().getRoleImprove()) {
        scene().replaceRoleImprove();
    }
    scene().getRoleImprove()->refrashUI(std::move(data));
}

}  // namespace tavik
