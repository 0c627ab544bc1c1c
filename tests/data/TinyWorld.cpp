/*
 * Builds a small, fixed set of game data for tests. Each table's rows stand as an XML fragment,
 * which the loader wraps in a root element, writes to a temporary folder and hands to the matching
 * table singleton by file name. The rows refer to one another by id, so an id changed in one
 * fragment must be changed in the others too. A separate helper turns the pending system messages
 * into plain strings that a test can compare.
 */
#include "data/TinyWorld.h"

#include "core/Utf8String.h"
#include "engine/Assets.h"
#include "engine/SystemMessage.h"
#include "engine/TemporaryFolder.h"
#include "tables/CardMapXML.h"
#include "tables/EquipMapXML.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillMapXML.h"

namespace tavik {
namespace {

// Ids are decimal here and hexadecimal in the header: 1001 is 03E9. The skill 2001 is the row
// "Cut" below.
constexpr std::string_view kCards = R"(
    <card id="1001" name="Fox" quality="2" max="4" hp="0" attack="0" defence="0" potential="0" cap="0" about=""
          figure="fox.png" icon="f.png" skill="2001" next="0" fates="1001,1002" vocation="1000" style="4"/>)";

// The last three rows carry nothing but an id, so their other attributes are absent rather than
// empty.
constexpr std::string_view kSkills = R"(
    <skill id="2001" name="Cut" strength="100" type="" icon="c.png" exp="70" quality="50"/>
    <skill id="2701" name="" strength="1" type="" icon="" exp="0" quality="1"/>
    <skill id="3101" name="" strength="10" type="" icon="" exp="0" quality="20"/>
    <skill id="3201" name="" strength="10" type="" icon="" exp="0" quality="20"/>
    <skill id="8201" name="" strength="25" type="" icon="" exp="0" quality="3"/>
    <skill id="9020" name="" strength="30" type="" icon="" exp="0" quality="2"/>
    <skill id="7001"/><skill id="7005"/><skill id="7017"/>)";

constexpr std::string_view kEquipment = R"(
    <equip id="1002" name="Sword" main="1" hp="0" attack="9" defence="0" growth="1" icon="s.png" price="0" quality="3"/>)";

constexpr std::string_view kGoods = R"(
    <prop id="1" name="Peach" kind="7" value="120" icon="p.png" sub="0" quality="2" about="Juicy"/>
    <prop id="4001" name="Soul" kind="5" value="0" icon="f.png" sub="0" quality="3"/>
    <prop id="5001" name="Chip" kind="10" value="0" icon="h.png" sub="0" quality="4"/>
    <prop id="8001" name="Shard" kind="13" value="0" icon="c.png" sub="2" quality="1"/>
    <prop id="8002" name="Oddment" kind="14" value="0" icon="o.png" sub="4" quality="1"/>)";

// The wordings differ in how many numbers they take: "hit %d %d" has two places, "wall %d" one.
constexpr std::string_view kTexts = R"(
    <string key="SKILL2X9X_INFO" value="hit %d %d"/><string key="SKILL9020_INFO" value="bind %d %d"/>
    <string key="SKILL8XXX_INFO" value="heal %d %d"/><string key="SKILL31XX_INFO" value="guard %d %d"/>
    <string key="SKILL32XX_INFO" value="life %d %d"/><string key="SKILL7001_INFO" value="wall %d"/>
    <string key="SKILL7017_INFO" value="taunt %d"/><string key="J_RANDOMPROPERTY" value="random"/>
    <string key="J_FANGYI" value="defence"/><string key="P_PZ_PT" value="white"/><string key="P_PZ_SP" value="gold"/>
    <string key="USERINFO_PROFESSION4" value="healer"/><string key="J_GJLX_-1" value="none"/>
    <string key="USERINFO_NAME21" value="witch"/><string key="P_XIANSHI" value="gems"/>
    <string key="J_HUODE" value="got "/><string key="J_YOUQINGDIAN" value="friendship"/>
    <string key="TREE_STR13" value="failed"/><string key="PILOT17" value="taken"/>)";

}  // namespace

void loadTinyWorld() {
    // Static, so the folder is made on the first call and outlives it, as the asset search path
    // goes on naming it; the lambda below can also use it without a capture.
    static const TemporaryFolder folder;
    // Replaces the folders set before, on every call. The temporary one stands first, ahead of the
    // pack.
    assets::setFolders({folder.path(), assets::builtPackFolder()});
    const auto load = [](XmlTable* table, std::string_view rows) {
        // One file name serves all five tables, so each must be loaded before the next write. The
        // fragments have several top-level elements, and XML allows one root, hence the wrapper.
        folder.write("tiny.xml", "<table>" + std::string(rows) + "</table>");
        table->Load("tiny.xml");
    };
    load(CCardMapXML::Get(), kCards);
    load(CSkillMapXML::Get(), kSkills);
    load(CEquipMapXML::Get(), kEquipment);
    load(CPropsMapXML::Get(), kGoods);
    load(CUtf8String::Get(), kTexts);
}

std::vector<std::string> messageBoxes() {
    std::vector<std::string> boxes;
    // Taking the messages uses them up: a second call straight after gives an empty list.
    for (const auto& message : takeSystemMessages()) {
        boxes.push_back(message.title + ": " + message.text);
    }
    return boxes;
}

}  // namespace tavik
