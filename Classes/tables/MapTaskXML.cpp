/*
 * Builds each task from a "maintask" row and the rows that follow it. The first stores a record
 * that holds only the id; later rows write into it through current(). A "goods" row adds rewards,
 * and another row sets the field its element name matches.
 */
#include <optional>

#include "tables/MapTaskXML.h"

#include "tables/XmlRow.h"

namespace tavik {

namespace {

// Attribute order matters: "goodstype" starts a reward, and the "goodsid" and "amount" after it
// fill that one. So goodstype=1 goodsid=5 amount=2 goodstype=3 gives two rewards, the second with
// id and amount 0.
void addReward(MAPTASKXML& task, const XmlRow& row) {
    TASKAWARD* reward = nullptr;
    for (const XmlAttribute& attribute : row.attributes()) {
        const std::string& name = attribute.name;
        const XmlValue value = row.valueOf(attribute);
        if (name == "goodstype") {
            // Taken afresh each time, since growing the vector may move earlier rewards.
            reward = &task.rewards.emplace_back(TASKAWARD{.goodstype = value.u16()});
        } else if (reward && name == "goodsid") {
            reward->goodsid = value.whole();
        } else if (reward && name == "amount") {
            reward->amount = value.whole();
        }
    }
}

void setField(MAPTASKXML& task, std::string_view field, XmlValue value) {
    if (field == "title") {
        task.title = value.text();
    } else if (field == "intro") {
        task.intro = value.text();
    } else if (field == "target") {
        task.target = value.text();
    } else if (field == "previd") {
        task.previd = value.whole();
    } else if (field == "nextid") {
        task.nextid = value.whole();
    } else if (field == "tasktype") {
        task.tasktype = value.u16();
    } else if (field == "gameid") {
        task.gameid = value.whole();
    } else if (field == "needtimes") {
        task.needtimes = value.u16();
    } else if (field == "goodstype") {
        task.goodstype = value.u16();
    } else if (field == "goodsid") {
        task.goodsid = value.whole();
    } else if (field == "goodsnum") {
        task.goodsnum = value.whole();
    }
}

}  // namespace

void CMapTaskXML::startElement(const XmlRow& row) {
    if (row.size() == 0) {
        return;
    }
    if (row.name() == "maintask") {
        const std::optional<int> id = row.at(1).key<int>();
        if (!id) {
            return forget();
        }
        MAPTASKXML task;
        task.id = *id;
        store(task.id, task);
    } else if (current() && row.name() == "goods") {
        addReward(*current(), row);
    } else if (current()) {
        // The value is the row's last attribute; unknown element names change nothing.
        setField(*current(), row.name(), row.last());
    }
}

}  // namespace tavik
