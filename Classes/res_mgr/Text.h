// The labels that the player sees, looked up by key in the text table.
#pragma once

#include <functional>
#include <string>

#include "tarsex/tarsex_utils/Singleton.h"

class Text : public vek::Singleton<Text> {
public:
    using MissingKeyObserver = std::function<void(const std::string& key)>;

    /// There is nothing to prepare: the table is read on the first lookup.
    void init() {}

    /// Empty for a key that the table lacks, and nothing is logged.
    static std::string getText(const std::string& key);

    /// Lets a test or a tool learn of such keys. Returns the observer that it replaces.
    static MissingKeyObserver setMissingKeyObserver(MissingKeyObserver observer);
};
