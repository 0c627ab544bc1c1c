#pragma once

#include "tables/CardMapXML.h"
#include "tables/EquipMapXML.h"
#include "tables/PropsMapXML.h"
#include "tables/SkillMapXML.h"

// Rows of the game's own tables. An id that the table lacks refuses the request.
namespace tavik::server {

const CARDMAPXML& cardRow(int id);
const SKILLMAPXML& skillRow(int id);
const EQUIPMAPXML& equipRow(int id);
const PROPSMAPXML& goodsRow(int id);

}  // namespace tavik::server
