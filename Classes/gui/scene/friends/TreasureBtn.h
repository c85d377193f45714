// A slot that stands for one treasure piece: the piece's icon, or a question mark while the player has not
// found it.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class TreasureBtn : public gui::Button {
public:
    explicit TreasureBtn(gui::Root* root);

    bool init() override;

    /// The piece's icon, owned or not; an empty id shows nothing.
    void setTreasureImgFrame(const std::string& pieceID);
    /// The icon once the piece is owned or its set completed, else the question mark.
    void setTreasureImg(const std::string& pieceID);

    const std::string& pieceID() const { return m_pieceID; }
    gui::Image* treasureImage() const { return m_treasureImg; }

private:
    /// Shows the picture unless the id is empty.
    void showPiece(const std::string& pieceID, const std::string& picture);

    gui::Image* m_treasureImg = nullptr;
    gui::Image* m_markerImg = nullptr;
    std::string m_pieceID;
};
