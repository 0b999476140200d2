#pragma once

#include <utility>

#include "ui/panels/UIPanel.h"

// A panel bound to one data record. SetData stores the record and then lets the panel show it.
template <class T>
class UIPrefabUnit : public UIPanel {
public:
    T mData{};

    virtual void UpdateUI() {}
    virtual void SetData(T data) {
        mData = std::move(data);
        UpdateUI();
    }
    virtual void FlushUI() {}
};
