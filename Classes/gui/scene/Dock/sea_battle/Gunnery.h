// What a ship's shots look like, which goes by the ship's picture.
#pragma once

#include <string_view>

struct Gunnery {
    static const Gunnery& of(std::string_view picture);

    std::string_view shipPicture{};
    const char* ballPicture = nullptr;  ///< Null for the plain ball, which has no flight animation either.
    const char* flightAnimation = nullptr;
    const char* hitAnimation = "collision";
    int ballCount = 1;
    bool fansOut = false;  ///< The balls leave from different ports.
    const char* flashPrefix = "fire_";
};
