// After the login download the tables and atlases load in small steps, so that the loading screen keeps moving.

#include <algorithm>

#include "battle/rules/FightCardTeamData.h"
#include "core/Game.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "data/User.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "login/LoginLayer.h"
#include "tables/AllotTeamWork.h"
#include "tables/AreaPath.h"
#include "tables/CardMapXML.h"
#include "tables/DebuffData.h"
#include "tables/DialogConfig.h"
#include "tables/EctypeEntryData.h"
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
#include "tables/VipDescribeXML.h"
#include "tables/WorldConfig.h"

namespace tavik {
namespace {

constexpr int kCardAtlases = 5;

constexpr const char* kStartUpPictures[] = {"ui/logo.jpg", "ui/loading.jpg", "cartoon/loading1.jpg",
                                            "cartoon/loading2.jpg"};
constexpr const char* kPicturesOutsideTown[] = {
    "scene/10.jpg",    "scene/11.jpg",          "scene/12.jpg",           "scene/13.jpg",        "scene/14.jpg",
    "scene/15.jpg",    "scene/16.jpg",          "scene/17.jpg",           "scene/18.jpg",        "scene/19.jpg",
    "scene/20.jpg",    "scene/100.jpg",         "scene/101.jpg",          "scene/102.jpg",       "scene/103.jpg",
    "scene/200.jpg",   "scene/201.jpg",         "scene/202.jpg",          "scene/203.jpg",       "scene/204.jpg",
    "scene/tower.jpg", "scene/areaNormal.png",  "scene/areaSelected.png", "ui/baowulu.png",      "ui/chuangtazhong.png",
    "ui/dial.png",     "ui/dialbut.png",        "ui/dialbut1.png",        "ui/hunCK.png",        "ui/hunC_di.png",
    "ui/hunC_min.png", "ui/hunC_tian.png",      "ui/huodong0.png",        "ui/huodong1.png",     "ui/huodong2.png",
    "ui/huodong3.png", "ui/huodong4.png",       "ui/kuang01.png",         "ui/kuang02.png",      "ui/kuang03.png",
    "ui/kuang04.png",  "ui/kuang05.png",        "ui/kuang06.png",         "ui/firstpay.png",     "ui/logo.png",
    "ui/merchant.png", "ui/dianjizhaohuan.png", "ui/susliks1.png",        "ui/susliks2.png",     "ui/arrowYellow.png",
    "ui/whole.png",    "ui/zhandou.png",        "ui/formationBg.jpg",     "guide/pilotnpc1.png", "ui/shenshoubg.jpg",
    "ui/lh_bg.jpg",    "ui/equipForceTips.jpg", "ui/lh_di_bg.jpg",        "ui/lh_min_bg.jpg",    "ui/lh_tian_bg.jpg",
    "ui/loading.jpg",  "ui/pantaoshu.jpg",      "ui/formaBack.png"};

/// Tells whether the file was read now: a second login finds it loaded.
template <class Table>
bool load() {
    return Table::Get()->loadOnce(Table::kFile);
}

// A call with a log line picks this overload, while the calls without one inside the fold pick the
// single-table form above. The tables are read from left to right, and the line is logged even
// when loadOnce() finds them loaded already.
template <class... Tables>
void load(const char* doneLine) {
    (load<Tables>(), ...);
    logLine(doneLine);
}

void addCardAtlas(int number) {
    const std::string stem = "card/plist0" + std::to_string(number);
    atlases::add(stem + ".plist", stem + ".png");
}

void addEffectAtlas(const std::string& name) {
    atlases::add("effect/" + name + ".plist");
}

// The result of loadOnce() for the skill file decides for both files: when a second login finds it
// loaded, the UI file, which goes through Load(), is skipped as well.
void loadFrameEffects() {
    CFrameNumberData* effects = CFrameNumberData::Get();
    if (effects->loadOnce(CFrameNumberData::kSkillFile)) {
        logLine("加载技能特效1完成！");
        effects->Load(CFrameNumberData::kUiFile);
        logLine("加载ui特效完成！");
    }
}

// Step 0 needs no preparation. Up to step 2 the fight team, if there is one, is completed before
// the pilot data loads; later steps load the pilot data alone.
void prepareTutorial() {
    if (player().guideStep == 0) {
        return;
    }
    if (player().guideStep <= 2 && scene().getFightCardTeamData()) {
        scene().getFightCardTeamData()->completeCards();
    }
    scene().loadPilotData();
}

// The records that were downloaded are completed last, since that needs the tables.
constexpr void (*kSteps[])() = {
    [] {
        scene().loadOftenPicture();
        logLine("加载常用的图片");
    },
    [] { load<CPropsMapXML>("物品配置文件加载完成!"); },
    [] { load<CCAllotTeamWork>("配缘数据加载完成!"); },
    [] {
        load<CSkillMapXML>("技能配置文件加载完成！");
        load<CSkillConfig>("加载技能配置文件完成！");
        load<CSkillAnimationConfig>("加载技能动画文件完成！");
    },
    [] {
        load<CTollgateString>("加载关卡说明完成！");
        load<CMapTaskXML>("加载任务文件完成！");
    },
    [] { addCardAtlas(1); },
    [] {
        addCardAtlas(2);
        load<CEquipMapXML>("装备配置文件加载完成!");
    },
    [] { load<CDialogConfig>("对话配置文件加载完成!"); },
    [] { load<CEntourageXML>("加载协助配缘完成！"); },
    [] {
        loadFrameEffects();
        load<CDebuffData>("加载debuff特效完成！");
    },
    [] { load<CCardMapXML>("加载卡牌数据完成"); },
    [] {
        addCardAtlas(4);
        load<CHolyDatbase, CAreaPath>("神兽文件加载完成!");
    },
    [] { load<CWorldConfig, CEctypeEntryData>("加载世界地图配置文件完成！"); },
    [] {
        addCardAtlas(3);
        load<CCVipDescribeXML>("VIP文件加载完成!");
    },
    [] {
        addEffectAtlas("skill6");
        load<CMainTownData>("秘境配置文件加载完成！");
    },
    [] {
        addEffectAtlas("skillname");
        // By this entry, the 16th, the goods, skill, equipment and card tables have been through
        // load(). A table that an update reads must stay ahead of that update in the array.
        CUser::Get()->updateCards();
        CUser::Get()->recodeHelperIdx();
        logLine("更新卡牌数据完成！");
        // Uses the form without a log line, so that the line below appears only when the file was
        // read now.
        if (load<CEmboitementXml>()) {
            logLine("加载套装增益效果XML！");
        }
    },
    [] {
        addEffectAtlas("skill5");
        CUser::Get()->updateEquip();
        logLine("更新装备数据完成！");
    },
    [] {
        addEffectAtlas("skill4");
        CUser::Get()->updateSkill();
        logLine("更新技能数据完成！");
    },
    [] {
        addEffectAtlas("skill3");
        CUser::Get()->updateItem();
        logLine("更新道具数据完成！");
    },
    [] {
        addCardAtlas(5);
        CUser::Get()->updateSoul();
        CUser::Get()->updataDebris();
        logLine("更新魂魄数据完成！");
    },
    [] {
        addEffectAtlas("skill2");
        CUser::Get()->updateBaseSkill();
        logLine("更新天赋技能数据完成！");
    },
    [] {
        addEffectAtlas("skill1");
        prepareTutorial();
        logLine("初始化引导完成!");
    },
};
// LoadConfig() indexes the array up to kLoadSteps - 1, and both timers take a higher step for the
// end. Adding or removing an entry therefore means changing kLoadSteps as well: with 22 entries it
// must be 22.
static_assert(std::size(kSteps) == CGame::kLoadSteps);

}  // namespace

// Runs at most one step per call, and none until the download is in; till then the step stays
// where it is. Counting from 0, the first call moves to 1 and runs kSteps[0], the 22nd runs
// kSteps[21], and the 23rd runs nothing but leaves 23, the value above kLoadSteps that tells the
// timers to finish.
int CGame::LoadConfig() {
    if (m_netDataLoaded && ++m_loadStep <= kLoadSteps) {
        kSteps[m_loadStep - 1]();
    }
    return m_loadStep;
}

void CMainScene::openTimerRenewFontHint() {
    schedule(&CMainScene::Loading, 0.3f);
}

void CMainScene::openLoadingEndTimer() {
    schedule(&CMainScene::LoadingEnd, 0.1f);
}

// Shows the text of the step reached so far, then runs the next one: after step 5 the key is
// LOADING5, and while the step is still 0 it is LOAD_NET_FILE. The timer stops itself once the
// step has passed kLoadSteps.
void CMainScene::Loading() {
    const int step = CGame::Get()->GetLoadIdx();
    if (step > CGame::kLoadSteps) {
        return unschedule(&CMainScene::Loading);
    }
    if (getLoginLayer()) {
        getLoginLayer()->setStatus(text(step == 0 ? "LOAD_NET_FILE" : "LOADING" + std::to_string(step)));
    }
    CGame::Get()->LoadConfig();
}

// Also advances the loading, so with both timers open the steps run faster than either would run
// them alone. The bar grows by ticks and not by steps: at 2.17 a tick it would need about 46
// ticks, or 4.6 seconds, to fill, so the end sets it to 100 outright.
void CMainScene::LoadingEnd() {
    if (!getLoginLayer()) {
        // The connection was lost: the town must not replace the panel that says so.
        unschedule(&CMainScene::Loading);
        unschedule(&CMainScene::LoadingEnd);
    } else if (CGame::Get()->GetLoadIdx() > CGame::kLoadSteps) {
        getLoginLayer()->SetProg(100);
        unschedule(&CMainScene::LoadingEnd);
        scheduleOnce(&CMainScene::MainLayerStart, 0.2f);
    } else {
        getLoginLayer()->AddProg(2.17f);
        CGame::Get()->LoadConfig();
    }
}

// Runs 0.2 seconds after loading has ended, and the connection may be lost in between. The login
// layer is therefore tested again; without it no picture is dropped and the scene is not replaced.
void CMainScene::MainLayerStart() {
    if (getLoginLayer()) {
        std::ranges::for_each(kStartUpPictures, textures::drop);
        replaceMain();
    }
}

void CMainScene::loadOftenPicture() {
    atlases::add("ui/mainlayericon.plist");
    atlases::add("scene/mainLayerbuild.plist");
    addEffectAtlas("normal");
}

// Adds in one go the five atlases that the steps add one by one, so kCardAtlases has to match the
// numbers used there.
void CMainScene::loadCardPlist() {
    for (int number = 1; number <= kCardAtlases; ++number) {
        addCardAtlas(number);
    }
}

void CMainScene::clearPicture() {
    std::ranges::for_each(kPicturesOutsideTown, textures::drop);
}

}  // namespace tavik
