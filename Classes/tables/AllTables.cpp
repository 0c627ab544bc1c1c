/*
 * Fills the shared tables one after another and folds their results into a single bool. load reads
 * the files of one table unless it is already marked loaded, loadEach does this for a list of
 * types through their Get and kFile, and loadAllTables names the types. A failure stops nothing:
 * the remaining files are still read.
 */
#include "tables/AllTables.h"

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

bool load(XmlTable& table, std::initializer_list<std::string_view> files) {
    if (table.isLoaded()) {
        return true;
    }
    // Marked before reading, so a table whose file fails is marked as well.
    table.markLoaded();
    bool good = true;
    for (const std::string_view file : files) {
        // Load stands left of && so that it runs even after an earlier file failed.
        good = table.Load(file) && good;
    }
    return good;
}

template <typename... Tables>
bool loadEach() {
    bool good = true;
    ((good = load(*Tables::Get(), {Tables::kFile}) && good), ...);
    return good;
}

}  // namespace

bool loadAllTables() {
    // Loaded apart from the rest because this table has two files and no kFile for loadEach to
    // use.
    const bool effects = load(*CFrameNumberData::Get(), {CFrameNumberData::kSkillFile, CFrameNumberData::kUiFile});
    return loadEach<CCAllotTeamWork, CAreaPath, CCardMapXML, CDebuffData, CDialogConfig, CEctypeEntryData,
                    CEmboitementXml, CEntourageXML, CEquipMapXML, CHolyDatbase, CMainTownData, CMapTaskXML,
                    CPropsMapXML, CSkillAnimationConfig, CSkillConfig, CSkillMapXML, CTollgateString, CCVipDescribeXML,
                    CWorldConfig>() &&
           effects;
}

}  // namespace tavik
