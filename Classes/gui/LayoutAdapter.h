// Keeps where a form's widgets go apart from how they are made.
//
//     class NoteForm : public gui::Form {
//     public:
//         struct Parts { gui::Image* board; FontText* title; };
//         using Layer = LayoutAdapter<Parts>;
//         void layout(Layer& layer) { layer.fit(m_parts); }
//     };
//
//     struct NoteFormLayer : NoteForm::Layer {
//         void layout() override { place(board, onScreen(0, 0, ALIGN_CENTER)); }
//     };
#pragma once

/// `Parts` is a record of pointers to the widgets to be placed. An adapter lives for one call.
template <class Parts>
class LayoutAdapter : protected Parts {
public:
    virtual ~LayoutAdapter() = default;

    void fit(const Parts& parts) {
        Parts::operator=(parts);
        layout();
    }

protected:
    virtual void layout() = 0;
};
