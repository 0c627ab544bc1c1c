/*
 * Loads the built pack and follows the references its tables make: ids to rows, names to files,
 * atlas frames and frame effects. Set-up registers the atlases first, because a frame can only be
 * found in an atlas already added. The checks then walk whole tables through shared helpers, which
 * report a broken reference and let the walk go on. Assertions that end a test guard the pointers
 * that are dereferenced next.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/Text.h"
#include "data/ItemTables.h"
#include "engine/Assets.h"
#include "engine/Texture.h"
#include "tables/AllTables.h"
#include "tables/AllotTeamWork.h"
#include "tables/AreaPath.h"
#include "tables/CardMapXML.h"
#include "tables/DebuffData.h"
#include "tables/DialogConfig.h"
#include "tables/EctypeEntryData.h"
#include "tables/EctypeXML.h"
#include "tables/EmboitementXml.h"
#include "tables/EntourageXML.h"
#include "tables/EquipMapXML.h"
#include "tables/FrameNumberData.h"
#include "tables/HolyDatbase.h"
#include "tables/MainTownData.h"
#include "tables/MapTaskXML.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillAnimationConfig.h"
#include "tables/SkillConfig.h"
#include "tables/SkillMapXML.h"
#include "tables/TollgateString.h"
#include "tables/WorldConfig.h"

namespace tavik {
namespace {

// Whatever a row of the sample tables names must exist.
class SampleWorld : public testing::Test {
protected:
    void SetUp() override {
        assets::setFolders({assets::builtPackFolder()});
        ASSERT_TRUE(loadAllTables());
        for (int number = 1; number <= 5; ++number) {
            atlases::add(strFormat("card/plist%02d.plist", number));
        }
        for (const char* name : {"normal", "skill1", "skill2", "skill3", "skill4", "skill5", "skill6", "skillname"}) {
            atlases::add(strFormat("effect/%s.plist", name));
        }
        // A miss recorded while loading ends the test here, so later failures concern what the
        // rows name.
        ASSERT_THAT(assets::misses(), testing::IsEmpty());
    }

    // Table must offer Get(), Find(id) and kFile; the last puts the table's file into the failure
    // message.
    template <typename Table>
    static void expectRow(int id) {
        EXPECT_TRUE(Table::Get()->Find(id)) << Table::kFile << " lacks " << id;
    }
    static void expectFile(const std::string& path) { EXPECT_TRUE(assets::find(path)) << path; }
    static void expectFrame(const std::string& name) { EXPECT_TRUE(atlases::findFrame(name)) << name; }
    // An empty name passes, since a row may have no effect.
    static void expectEffect(const std::string& name) {
        EXPECT_TRUE(name.empty() || CFrameNumberData::Get()->findEffect(name)) << name;
    }
};

TEST_F(SampleWorld, CardsNameWhatExists) {
    for (const auto& [id, card] : CCardMapXML::Get()->GetList()) {
        SCOPED_TRACE(id);
        expectFrame(card.pictureName);
        expectFile("icon/card/" + card.iconName);
        expectRow<CSkillMapXML>(card.innateSkillId);
        expectRow<CSkillConfig>(card.attackStyle);
        EXPECT_NE(professionOf(card.vocation), Profession::None);
        // The ids are four characters long with one separator between them. A text of nine
        // characters is read at 0 and 5 and stops at 10; a tail shorter than four characters is
        // not looked up.
        for (std::size_t at = 0; at + 4 <= card.fateIds.size(); at += 5) {
            expectRow<CCAllotTeamWork>(wholeNumber(card.fateIds.substr(at, 4)));
        }
        // Below its highest quality, a card must lead to one of the same vocation that is exactly
        // one quality better.
        if (card.quality < card.maxQuality) {
            const CARDMAPXML* next = CCardMapXML::Get()->Find(card.nextCardId);
            EXPECT_TRUE(next && next->quality == card.quality + 1 && next->vocation == card.vocation);
        }
        // A card whose own id is that of a profession also needs a soul under the same id among
        // the goods.
        if (professionOf(id) != Profession::None) {
            const PROPSMAPXML* soul = CPropsMapXML::Get()->Find(id);
            EXPECT_TRUE(soul && static_cast<GoodsKind>(soul->kind) == GoodsKind::Soul);
        }
    }
    for (const auto& [vocation, helpers] : CEntourageXML::Get()->GetList()) {
        // Starting from the row's own key also catches a helper equal to the hero. With a count of
        // 3 the set must reach 4; a repeated card leaves it at 3.
        std::set<int> heroes{vocation};
        for (const HELPERALLOT& slot : helpers.allots) {
            expectRow<CCardMapXML>(slot.cardId);
            heroes.insert(slot.cardId);
        }
        EXPECT_EQ(heroes.size(), helpers.count + 1u) << vocation << " needs a different helper in each slot";
    }
}

TEST_F(SampleWorld, SkillsAndEffectsNameWhatExists) {
    for (const auto& [id, skill] : CSkillMapXML::Get()->GetList()) {
        expectFile("icon/skill/" + skill.iconName);
        // Ids 3000 to 3999 are passive and have their row among the debuffs; the others have
        // theirs in the skill configuration.
        const bool passive = id / 1000 == 3;
        passive ? expectRow<CDebuffData>(id) : expectRow<CSkillConfig>(id);
        if (skill.extraEffectId != 0) {
            expectRow<CDebuffData>(skill.extraEffectId);
        }
    }
    for (const auto& [id, look] : CSkillConfig::Get()->GetList()) {
        expectEffect(look.hitEffect);
        // A look that no skill uses is held only to its hit effect, not to its animation or sound.
        if (CSkillMapXML::Get()->Find(id)) {
            EXPECT_TRUE(CSkillAnimationConfig::Get()->Find(look.animationCode)) << id;
            expectFile("music/effect/" + look.sound);
        }
    }
    // In these groups the main name is a single picture in an atlas. In the remaining ones, apart
    // from the summon group with its two numbered pictures, it is a frame effect.
    const std::set<int> groupsOfPictures{12, 13, 15, 19, 22, 24};
    constexpr int kSummonGroup = 18;
    for (const auto& [group, entries] : CSkillAnimationConfig::Get()->GetList()) {
        for (const auto& [entry, animation] : entries) {
            if (group == kSummonGroup) {
                expectFrame(animation.main + "01.png");
                expectFrame(animation.main + "02.png");
            } else {
                groupsOfPictures.contains(group) ? expectFrame(animation.main + ".png") : expectEffect(animation.main);
            }
            expectEffect(animation.impactEffect);
            expectEffect(animation.hitEffect);
            expectFrame(animation.nameBanner + ".png");
        }
    }
    for (const auto& [id, state] : CDebuffData::Get()->GetList()) {
        expectEffect(state.animation);
        EXPECT_TRUE(state.image.empty() || assets::find(state.image)) << state.image;
    }
    for (const auto& [name, effect] : CFrameNumberData::Get()->GetList()) {
        // The frames are suffixes to the effect's name: "ring" with the suffix "01" needs
        // "ring01.png".
        for (const std::string& suffix : effect.frames) {
            expectFrame(name + suffix + ".png");
        }
    }
}

TEST_F(SampleWorld, TownFunctionsNameFramesOfTheTownAtlases) {
    // Set-up does not add these two atlases, so they must be added before the frames are looked
    // up.
    atlases::add("ui/mainlayericon.plist");
    atlases::add("scene/mainLayerbuild.plist");
    // Without rows the loop would pass without checking anything.
    ASSERT_FALSE(CMainTownData::Get()->GetList().empty());
    for (const auto& [id, function] : CMainTownData::Get()->GetList()) {
        expectFrame(function.picture);
        expectFrame(function.icon);
    }
}

TEST_F(SampleWorld, ItemsNameWhatExists) {
    for (const auto& [id, goods] : CPropsMapXML::Get()->GetList()) {
        expectFile(goodsIconFolder(goods) + goods.iconName);
        // A fragment's subKind and effectValue are the kind and id of another item, whose quality
        // the fragment must share.
        if (isFragment(static_cast<GoodsKind>(goods.kind))) {
            EXPECT_EQ(itemLook(static_cast<ItemKind>(goods.subKind), goods.effectValue).quality, goods.quality) << id;
        }
    }
    for (const auto& [id, piece] : CEquipMapXML::Get()->GetList()) {
        expectFile("icon/equip/" + piece.iconName);
        // A setId of 0 means that the piece belongs to no set.
        if (piece.setId != 0) {
            expectRow<CEmboitementXml>(piece.setId);
        }
    }
    for (const auto& [id, monster] : CHolyDatbase::Get()->getAllMonsterData()) {
        expectFile(strFormat("icon/holymonsters/%d.png", id));
        expectFile(strFormat("ui/%d.png", id));
    }
}

TEST_F(SampleWorld, PlacesNameWhatExists) {
    for (const auto& [id, stage] : CTollgateString::Get()->GetList()) {
        // The picture's text begins with a card id, and wholeNumber reads just those leading
        // digits.
        expectRow<CCardMapXML>(wholeNumber(stage.monsterPicture));
        for (const DROPGOODSDATA& drop : stage.drops) {
            // A drop repeats the name, icon and quality of its item, and the copies must agree.
            // The item's icon may have a path in front, so only its end is compared.
            EXPECT_THAT(itemLook(drop.gainType, drop.id),
                        testing::FieldsAre(drop.name, testing::EndsWith(drop.iconName), drop.quality));
        }
    }
    for (const auto& [id, task] : CMapTaskXML::Get()->GetList()) {
        expectRow<CTollgateString>(task.gameid);
        // A nextid of 0 ends the chain of tasks.
        EXPECT_TRUE(task.nextid == 0 || CMapTaskXML::Get()->Find(task.nextid)) << id;
        for (const TASKAWARD& reward : task.rewards) {
            // Only for this kind is goodsid looked up as a row of the goods table.
            if (static_cast<ItemKind>(reward.goodstype) == ItemKind::Goods) {
                expectRow<CPropsMapXML>(reward.goodsid);
            }
        }
    }
    for (const WORDMAPSECTION& section : CAreaPath::Get()->GetWorldSection()) {
        expectFile(section.picture);
        // Both ends of the range belong to the section.
        for (int id = section.firstArea; id <= section.lastArea; ++id) {
            const WORLDCONFIG* area = CWorldConfig::Get()->Find(id);
            ASSERT_TRUE(area) << id;
            expectFile(area->icon);
            expectFile(area->nameImage);
            expectFile(strFormat("tollgate/%d.png", id));
            // Stage ids are the area's id followed by two digits, so area 1001 must at least have
            // stage 100101.
            expectRow<CTollgateString>(id * 100 + 1);
        }
    }
    CEctypeXML dungeons;
    ASSERT_TRUE(dungeons.Load(CEctypeXML::kFile));
    for (const auto& [id, entry] : CEctypeEntryData::Get()->getAllEctypeEntry()) {
        const ECTYPECELL* dungeon = dungeons.findEctypeData(id);
        ASSERT_TRUE(dungeon) << id;
        expectFile(strFormat("scene/ectype%d.png", id));
        expectFile("tollgate/" + dungeon->picture + ".png");
        // The drops are bare equipment ids, so the helper itself can serve as the function.
        std::ranges::for_each(dungeon->drops, expectRow<CEquipMapXML>);
    }
}

TEST_F(SampleWorld, DialoguesNameWhatExists) {
    for (const auto& [id, dialogue] : CDialogConfig::Get()->GetList()) {
        expectFile(dialogue.background);
        for (const TALK& line : dialogue.lines) {
            // A line on the right takes its image from an atlas, other speakers take theirs from a
            // file, and the player's own lines elsewhere are not checked.
            if (line.type == TalkType::Right) {
                expectFrame(line.image);
            } else if (!line.isPlayer()) {
                expectFile("guide/" + line.image);
            }
        }
    }
}

}  // namespace
}  // namespace tavik
