/*
 * Generates the accessors and fields through which screens, shared values and data objects are
 * reached from the scene. The two lists take macros as parameters and are expanded several times:
 * the entries first as forward declarations, then both lists as public accessors and again as
 * private fields, and the entries once more in forgetScreens. One new line in a list therefore
 * adds everything an entry needs. The line's kind decides who owns the object and what a
 * full-screen switch does to it. Remarks inside the lists must be block comments, because the
 * backslashes join the lines and a line comment would swallow the rest.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/ScreenArguments.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

// Values that screens share: type, name, first value.
#define TAVIK_SCENE_VALUES(VALUE)                                                                   \
    VALUE(bool, ReqFlag, false)                                                                     \
    VALUE(bool, ConOFlag, false) /* the stage list has stored its ContentOffset */                  \
    VALUE(Point, ContentOffset, {})                                                                 \
    VALUE(bool, SysMsg, false)                                                                      \
    VALUE(int, PitID, 0) /* the pit whose gain the mine screen shows next */                        \
    VALUE(bool, StartMine, false)                                                                   \
    VALUE(std::uint32_t, MineTime, 0)                                                               \
    VALUE(std::uint32_t, WorldMap, 0) /* the area that the world map opens on; 0 for its default */ \
    VALUE(std::uint32_t, TreeTime, 0) /* seconds until the tree can be charged */                   \
    VALUE(JumpTo, JumpTo, JumpTo::Nothing)                                                          \
    VALUE(FightMode, FightModele, FightMode::Manual)                                                \
    VALUE(FightSpeed, FightSpeed, FightSpeed::Normal)                                               \
    VALUE(int, MapIdx, 0)    /* the challenged stage's position in its map */                       \
    VALUE(int, NewFunId, 0)  /* the town function that the last level-up opened */                  \
    VALUE(int, WeakGuide, 0) /* the step of the hint that points at a newly opened building */      \
    VALUE(int, ShowNotice, 1)

// What the scene can be asked for: class, name.
#define TAVIK_SCENE_ENTRIES(SCREEN, KEPT_SCREEN, DATA)    \
    SCREEN(CSelectRole, SelectRole)                       \
    SCREEN(CSelectName, SelectName)                       \
    SCREEN(CLoginLayer, LoginLayer)                       \
    SCREEN(CGameAreas, GameAreas)                         \
    SCREEN(CTollgateListLayer, TollgateListLayer)         \
    SCREEN(CEntourage, Entourage)                         \
    SCREEN(CAdvancedLayer, AdvancedLayer)                 \
    SCREEN(CTrainLayer, TrainLayer)                       \
    SCREEN(CUpgradeLayer, UpgradeLayer)                   \
    SCREEN(CAddPotential, AddPotential)                   \
    SCREEN(CItemSell, ItemSell)                           \
    SCREEN(CForgeMonsterLayer, ForgeMonsterLayer)         \
    SCREEN(CForgeMonster, ForgeMonster)                   \
    SCREEN(CForgeCardList, ForgeCardList)                 \
    SCREEN(CForgeGoodsList, ForgeGoodsList)               \
    SCREEN(CShopForPumpCard, ShopForPumpCard)             \
    SCREEN(CStore, Store)                                 \
    SCREEN(CGiftBag, pGiftBag)                            \
    SCREEN(CCartoon, Cartoon)                             \
    SCREEN(CDialogue, Dialogue)                           \
    SCREEN(CLuckyDial, LuckyDial)                         \
    SCREEN(CCPlayerUpLv, PlayerUpLv)                      \
    SCREEN(CBoxSystem, BoxSystem)                         \
    SCREEN(CBoxMerchant, BoxMerchant)                     \
    SCREEN(CBoxShopBuyFrame, BoxShopBuyFrame)             \
    SCREEN(CBoxExchangeShop, BoxExchangeShop)             \
    SCREEN(CBoxNoneStuff, BoxNoneStuff)                   \
    SCREEN(CMinuteExchange, MinuteExchange)               \
    SCREEN(CBoxFight, BoxFight)                           \
    SCREEN(CBoxShopOrExchangeList, BoxShopOrExchangeList) \
    SCREEN(CCardMapPopup, CardMapPopup)                   \
    SCREEN(CActivityHall, ActivityHall)                   \
    SCREEN(CCardSeparatePopup, CardSeparatePopup)         \
    SCREEN(CAddNewFun, AddNewFun)                         \
    SCREEN(CUpgradeMine, UpgradeMine)                     \
    SCREEN(CXuMiBeadPilot, XuMiBeadPilot)                 \
    SCREEN(CHuodongListNew, HuodongListNew)               \
    SCREEN(CBurnThurification, BurnThurification)         \
    SCREEN(CCRefineGoods, RefineGoods)                    \
    SCREEN(CTreeUpLvUI, TreeUpLvUI)                       \
    SCREEN(CSusliksGame, SusliksGame)                     \
    SCREEN(CHolyMonster, HolyMonster)                     \
    SCREEN(CMonsterAltar, MonsterAltar)                   \
    SCREEN(CChangeMonster, ChangeMonster)                 \
    SCREEN(CGroundChip, GroundChip)                       \
    SCREEN(CUpAltarLv, UpAltarLv)                         \
    SCREEN(CGoodsList, GoodsList)                         \
    SCREEN(CPayType, PayType)                             \
    SCREEN(CPlunderMessageUI, PlunderMessageUI)           \
    SCREEN(CTowerLayer, TowerLayer)                       \
    SCREEN(CTowerMainLayer, TowerMainLayer)               \
    SCREEN(CTowerBuffUI, TowerBuffUI)                     \
    SCREEN(CFinalPitPanel, FinalPitPanel)                 \
    SCREEN(CCShinTower, ShinTower)                        \
    SCREEN(CTipsForProps, TipsForProps)                   \
    SCREEN(CNetMsgPanel, NetMsgPanel)                     \
    SCREEN(CRecoverVigor, RecoverVigor)                   \
    SCREEN(CUseNotFightToken, UseNotFightToken)           \
    SCREEN(CPrestigeShop, PrestigeShop)                   \
    SCREEN(CGatherCowry, GatherCowry)                     \
    SCREEN(CBackpackManage, BackpackManage)               \
    SCREEN(CBackpackSell, BackpackSell)                   \
    SCREEN(CNewFormation, NewFormation)                   \
    SCREEN(CMapTask, MapTask)                             \
    SCREEN(CRankingList, RankingList)                     \
    SCREEN(CSkillUpgrade, SkillUpgrade)                   \
    SCREEN(CPilotManager, PilotManager)                   \
    SCREEN(CIntensifyEquip, IntensifyEquip)               \
    SCREEN(CPackageMsg, PackageMsg)                       \
    SCREEN(CHandBookManage, HandBookManage)               \
    SCREEN(CNewCardMapUi, NewCardMapUi)                   \
    SCREEN(CResolveCard, ResolveCard)                     \
    SCREEN(CWorldChatRoom, WorldChatRoom)                 \
    SCREEN(CFriendManage, FriendManage)                   \
    SCREEN(CPlayerListUi, PlayerListUi)                   \
    SCREEN(CRecommendListUi, RecommendListUi)             \
    SCREEN(CApplyListUi, CApplyListUi)                    \
    SCREEN(CFriendLeaveMessage, FriendLeaveMessage)       \
    SCREEN(CPay, Pay)                                     \
    SCREEN(CTipsInfoManage, TipsInfoManage)               \
    SCREEN(CRewardPanel, RewardPanel)                     \
    SCREEN(CFightSummary, FightSummary)                   \
    SCREEN(CLoginAccountError, LoginAccountError)         \
    SCREEN(CExitFrame, ExitFrame)                         \
    SCREEN(CFormATeamManage, FormATeamManage)             \
    SCREEN(CTeamFriend, TeamFriend)                       \
    SCREEN(CHelperUi, HelperUi)                           \
    SCREEN(CShopManage, ShopManage)                       \
    SCREEN(CFightOver, FightOver)                         \
    SCREEN(CTaskManage, TaskManage)                       \
    SCREEN(CBaseLayer, BaseLayer)                         \
    SCREEN(CRoleImprove, RoleImprove)                     \
    SCREEN(CArenaManage, ArenaManage)                     \
    KEPT_SCREEN(CCutScene, CutScene)                      \
    KEPT_SCREEN(CStoreBuy, StoreBuy)                      \
    KEPT_SCREEN(CCardMapACG, CardMapACG)                  \
    KEPT_SCREEN(COreUI, OreUI)                            \
    KEPT_SCREEN(CLoatChip, LoatChip)                      \
    KEPT_SCREEN(CCardAdvance, CardAdvance)                \
    KEPT_SCREEN(CVipGiftBagcheck, VipGiftBagcheck)        \
    KEPT_SCREEN(CLoginBaseLayer, LoginBaseLayer)          \
    DATA(CLuckDialData, LuckDialData)                     \
    DATA(CBoxListData, BoxListData)                       \
    DATA(CMessageData, MessageData)                       \
    DATA(CNewPilotData, NewPilotData)                     \
    DATA(CNewCardMapData, NewCardMapData)                 \
    DATA(CWorldChatData, WorldChatData)                   \
    DATA(CNewFriendData, NewFriendData)                   \
    DATA(CRewardData, RewardData)                         \
    DATA(CPilotData, PilotData)                           \
    DATA(CEctypeXML, EctypeXML)                           \
    DATA(CEctypeData, EctypeData)                         \
    DATA(CHelperData, HelperData)                         \
    DATA(CFightCardRoundsData, FightCardRoundsData)       \
    DATA(CFightCardTeamData, FightCardTeamData)           \
    DATA(CTaskAllData, TaskAllData)                       \
    DATA(CDefierData, DefierData)

namespace tavik {

// Turns a line such as SCREEN(CStore, Store) into a declaration of CStore. The kind makes no
// difference here, so one macro serves all three parameters. The declarations stand at namespace
// level, before the class, so that the names mean the real screen classes and not types nested in
// SceneRegistry. They are enough for the pointers below; code that uses a screen's members
// includes that screen's own header.
#define TAVIK_DECLARE(Class, Name) class Class;  // NOLINT(bugprone-macro-parentheses): a class name
TAVIK_SCENE_ENTRIES(TAVIK_DECLARE, TAVIK_DECLARE, TAVIK_DECLARE)
#undef TAVIK_DECLARE
class CFightManager;

/// How screens and reply handlers find each other: a getName/setName pair for each line of the lists above.
///
/// - A SCREEN reads null once it is destroyed, and after any full-screen switch.
/// - A KEPT_SCREEN reads null only once it is destroyed.
/// - DATA belongs to the scene until it is set to null. Code that may bring that about while it still uses the
///   object holds it through shareName.
class SceneRegistry {
public:
// VALUE(int, PitID, 0) becomes getPitID and setPitID. The setter only overwrites the field: no
// screen is told of the change, so whoever shows the value must read it again. The first value is
// not used here but in the field macro further down. The get, set and m_ prefixes also let an
// entry bear the name of its own type, as JumpTo and FightSpeed do.
#define TAVIK_VALUE(Type, Name, initial) \
    Type get##Name() const {             \
        return m_##Name;                 \
    }                                    \
    void set##Name(Type value) {         \
        m_##Name = value;                \
    }
// The name is pasted as it stands, so CGiftBag is reached through getpGiftBag and CApplyListUi
// through getCApplyListUi. The record overloads are told apart by class alone, which lets the
// templates in SceneProcedures.h enter a screen without knowing its name. A class can therefore
// have only one screen line, as a second would define the same overload again and not compile. To
// empty an entry through record, pass a typed empty Weak: a bare nullptr would fit every overload.
#define TAVIK_SCREEN(Class, Name)               \
    Class* get##Name() const {                  \
        return m_##Name.get();                  \
    }                                           \
    void set##Name(const Weak<Class>& screen) { \
        m_##Name = screen;                      \
    }                                           \
    void record(const Weak<Class>& screen) {    \
        m_##Name = screen;                      \
    }
// getName lends a plain pointer that keeps nothing alive, while shareName returns an owner of its
// own. The setter swaps, so the field already holds the new object, or null, when the old one is
// released with the parameter; a destructor that asks the registry at that point does not find the
// dying object. The old object lives on if someone else still shares it. There is no record
// overload here, so data enters only through its named setter.
#define TAVIK_DATA(Class, Name)                   \
    Class* get##Name() const {                    \
        return m_##Name.get();                    \
    }                                             \
    std::shared_ptr<Class> share##Name() const {  \
        return m_##Name;                          \
    }                                             \
    void set##Name(std::shared_ptr<Class> data) { \
        m_##Name.swap(data);                      \
    }
    // The arguments follow the list's parameter order: screens, kept screens, data. Both kinds of
    // screen get the same accessors, since they differ only in forgetScreens. The macros are
    // undefined right after use because the field expansion below defines the same names with
    // other bodies.
    TAVIK_SCENE_VALUES(TAVIK_VALUE)
    TAVIK_SCENE_ENTRIES(TAVIK_SCREEN, TAVIK_SCREEN, TAVIK_DATA)
#undef TAVIK_VALUE
#undef TAVIK_SCREEN
#undef TAVIK_DATA

    /// The running battle's controller, on which the scene holds a reference.
    CFightManager* getFightManager() const {
        // The plain pointer adds no reference, so a caller that needs the controller beyond the
        // next setFightManager must hold a Ref of its own.
        return m_fightManager;
    }
    void setFightManager(Ref<CFightManager> manager) {
        // Takes over the reference made for the parameter and gives up the one held on the
        // previous controller.
        m_fightManager = std::move(manager);
    }

protected:
    // Protected, so a registry exists only as the base of another class, here CMainScene.
    SceneRegistry();
    // Not virtual, and protected so that nobody can delete a scene through a SceneRegistry
    // pointer. As the second base of CMainScene the registry is destroyed before Scene, so code
    // that runs from Scene's destructor must not use its entries.
    ~SceneRegistry();

    // Empties the entries of plain screens but neither removes nor destroys a screen; clearScreens
    // takes the children off afterwards. Kept screens, data, shared values and the battle's
    // controller stay as they are. A screen shown after the switch has to be recorded anew to be
    // found.
    void forgetScreens();

private:
// VALUE(Point, ContentOffset, {}) becomes a field that starts as an empty Point. The first value
// applies once, when the scene is constructed. Nothing in the registry restores it, so a stored
// value outlasts full-screen switches until a setter changes it.
#define TAVIK_VALUE(Type, Name, initial) Type m_##Name = initial;
// An entry does not own its screen, so recording one does not keep it alive.
#define TAVIK_SCREEN(Class, Name) Weak<Class> m_##Name;
// Starts empty, so getName gives null until the data is first set. A shared_ptr may be declared
// for an incomplete class because it learns how to delete the object when it is given one.
#define TAVIK_DATA(Class, Name) std::shared_ptr<Class> m_##Name;
    // Each kind must get the same macro family as in the public expansion above, or an accessor
    // would not match the type of its field. The battle's controller is declared after all of
    // these and is therefore released first when the registry is destroyed.
    TAVIK_SCENE_VALUES(TAVIK_VALUE)
    TAVIK_SCENE_ENTRIES(TAVIK_SCREEN, TAVIK_SCREEN, TAVIK_DATA)
#undef TAVIK_VALUE
#undef TAVIK_SCREEN
#undef TAVIK_DATA
    Ref<CFightManager> m_fightManager;
};

}  // namespace tavik
