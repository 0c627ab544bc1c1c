#pragma once

#include <string>
#include <vector>

#include "core/Ui.h"

namespace tavik {

class CPackage;

/// A climber on the tower's board.
struct ELEMENTDATA {
    int rank = 0;
    int frameQuality = 0;
    int playerId = 0;
    int rolePicture = 0;
    std::string name;
    int level = 0;
    int climbFigure = 0;
    int stars = 0;
    int listFigure = 0;
};

/// The tower's ranking board. Each of its tabs is asked for anew, and arrives as a new board.
class CCShinTower : public Layer {
public:
    static constexpr int kFirstTab = 4;
    static constexpr int kLastTab = 6;

    static void requestRanking(int tab);

    bool init() override;
    void receiveData(CPackage& in);
    void loadUi();
    /// Removes the board.
    void change();

private:
    void addList(Node* panel);
    static Node* loadElement(const ELEMENTDATA& row);
    static void battleArray(int playerId);

    std::vector<ELEMENTDATA> m_rows;
    int m_shownTab = 0;
};

}  // namespace tavik
