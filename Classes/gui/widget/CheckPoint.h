// A place to be touched on the world map or on a sea map: locked or open, with its name and a marker.
#pragma once

#include <string>
#include <vector>

#include "Classes/gui/PointsTheWay.h"
#include "tarsex/tarsex_gui/controls/ClickableWidget.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

class CheckPoint : public gui::ClickableWidget, public PointsTheWay {
public:
    /// `withProgress` adds three progress bars and a numbered plate.
    CheckPoint(gui::Root* root, bool withProgress) : ClickableWidget(root), m_withProgress(withProgress) {}

    bool init() override;

    void setIsLocked(bool locked);
    bool getIsLocked() const { return m_locked; }
    /// Shows the bobbing marker, which also unlocks the checkpoint.
    void setActive(bool active);
    void setName(const std::string& name);
    /// The round mark of an open checkpoint, or its progress bar: what a hand points at.
    const gui::Widget* mark() const { return m_dot; }
    /// What the marker covers all along its bob, while it shows.
    engine::Rect sweptBox() const override;
    /// The plate with the checkpoint's name, in the scene's points, while it shows; else an empty box.
    engine::Rect namePlateBox() const;

    /// These two do nothing without `withProgress`.
    void setProgress(int bars);
    void setIndex(int index);

    std::string m_key;  ///< free for the owner

private:
    void buildProgress();
    void showMarkerWhileUncovered(float seconds);

    bool m_withProgress;
    bool m_locked = false;
    bool m_active = false;
    gui::Widget* m_lock = nullptr;
    gui::Widget* m_dot = nullptr;
    gui::Widget* m_namePlate = nullptr;
    gui::Widget* m_marker = nullptr;
    engine::Vec2 m_markerRest;
    engine::Vec2 m_markerTap;
    FontText* m_nameText = nullptr;
    FontText* m_indexText = nullptr;
    std::vector<gui::Widget*> m_progressBars;
};
