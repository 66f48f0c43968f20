// The shipped owner colours stay apart for every viewer. Any battle shows the player's colour (any
// colour a player may pick), the colours the bots draw from one colour group (never the player's)
// and the neutral grey. For every style, every pair of colours that can meet in one battle must
// differ by a CIEDE2000 distance of at least a floor, seen with normal vision and with protanopia,
// deuteranopia and tritanopia simulated (Machado, Oliveira and Fernandes 2009, full severity,
// applied to linear sRGB). The owner colour (Base) has the stricter floor; the fill (Area) is a
// lighter mix of it and gets a lower one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bots/configs/BotsContent.h"
#include "menu/ui_kit/PaletteConfig.h"
#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "skins/level_skins/SkinsConfig.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "support/LogCapture.h"

namespace project {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

struct Vision {
    const char* name;
    // When false, ToLab skips the matrix altogether, so the all-zero matrix of the normal entry is
    // never applied and cannot turn every colour black.
    bool simulated;
    Matrix matrix;
};

// The order matters: the measure test picks entries 0, 1 and 2 by index. Each matrix row sums to
// about 1, so greys and white pass through a simulation almost unchanged and only the hues move
// together.
constexpr Vision Visions[] = {
    {"normal", false, {}},
    {"protanopia",
     true,
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     true,
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     true,
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

constexpr double BaseFloor = 12.0;
constexpr double AreaFloor = 8.0;
constexpr double Pi = 3.14159265358979323846;

// Undoes the sRGB transfer curve, giving 0 to 1. Channel 10 is 0.0392 and takes the straight part
// (about 0.0030); channel 11 is 0.0431 and takes the power part.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab ToLab(const platform::Color& color, const Vision& vision) {
    std::array<double, 3> rgb{Linear(color.r), Linear(color.g), Linear(color.b)};
    if (vision.simulated) {
        std::array<double, 3> seen{};
        for (int i = 0; i < 3; ++i) {
            double sum = 0.0;
            for (int j = 0; j < 3; ++j) {
                sum += vision.matrix[i][j] * rgb[j];
            }
            // Saturated colours can leave the displayable range: pure red under tritanopia gives
            // 1.2555 and -0.0784 in the first two channels, which become 1 and 0.
            seen[i] = std::clamp(sum, 0.0, 1.0);
        }
        // Replaced only after the loop, because each row of the matrix reads all three original
        // channels.
        rgb = seen;
    }
    // The divisors for x and z are the sums of their rows (y already sums to 1), so white gives 1,
    // 1, 1 and ends as L 100, a 0, b 0.
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    auto f = [](double t) {
        // The straight branch near zero avoids the steep cube root; at 0 it gives 16/116, which
        // makes L exactly 0 for black.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// Brings the -180 to 180 range of atan2 to 0 to 360, which the hue difference and mean in
// Ciede2000 rely on: -90 becomes 270.
double Degrees(double radians) {
    const double degrees = radians * 180.0 / Pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

double Radians(double degrees) {
    return degrees * Pi / 180.0;
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first[1], first[2]);
    const double c2 = std::hypot(second[1], second[2]);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for dull colours: g is 0.5 when both are grey and nears 0 at high
    // chroma. The 25^7 term also keeps the divisor above zero when both chromas are 0.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first[1];
    const double a2 = (1.0 + g) * second[1];
    const double c1p = std::hypot(a1, first[2]);
    const double c2p = std::hypot(a2, second[2]);
    // A pure grey has no hue, so 0 stands in; the steps below test the chroma product to keep that
    // 0 from counting as a real angle.
    const double h1 = c1p == 0.0 ? 0.0 : Degrees(std::atan2(first[2], a1));
    const double h2 = c2p == 0.0 ? 0.0 : Degrees(std::atan2(second[2], a2));
    double dh = 0.0;
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        // Takes the shorter way round the circle: hues 350 and 10 differ by -340, which becomes
        // 20.
        dh = dh > 180.0 ? dh - 360.0 : (dh < -180.0 ? dh + 360.0 : dh);
    }
    const double dL = second[0] - first[0];
    const double dC = c2p - c1p;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh) / 2.0);
    const double lMean = (first[0] + second[0]) / 2.0;
    const double cpMean = (c1p + c2p) / 2.0;
    // If one colour is grey its hue is 0, so the plain sum is already the other colour's hue and
    // must not be halved.
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        // Hues 350 and 10 are more than 180 apart and sum to 360, so the mean is 0, not the
        // opposite hue 180.
        hMean = std::abs(h1 - h2) <= 180.0 ? hMean / 2.0
                                           : (hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0);
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) -
                     0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rC = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    // Lightness differences count fully at a mean of 50 and less towards either end: at a mean of
    // 100 the divisor is about 1.75.
    const double sL =
        1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sC = 1.0 + 0.045 * cpMean;
    const double sH = 1.0 + 0.015 * cpMean * t;
    // Couples chroma and hue differences around hue 275, in the blues, where dTheta peaks at 30;
    // elsewhere it fades to almost nothing.
    const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2.0) + std::pow(dC / sC, 2.0) + std::pow(dH / sH, 2.0) +
                     rT * (dC / sC) * (dH / sH));
}

nlohmann::json ReadShipped(const std::filesystem::path& file) {
    nlohmann::json parsed;
    // A non-fatal check, since gtest's ASSERT macros need a function returning void. A failed read
    // marks the test failed, yet the caller still goes on with the returned value.
    EXPECT_TRUE(platform::Json::TryParseFile(file.string(), parsed)) << file;
    return parsed;
}

TEST(OwnerColoursTest, TheMeasureSeparatesWhatEachVisionConfuses) {
    // Reference pair of the CIEDE2000 test data (Sharma, Wu and Dalal 2005): 2.0425.
    EXPECT_NEAR(Ciede2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    // Red and green stay apart for normal vision and fall together for a protanope and a deuteranope.
    const platform::Color red{205, 92, 60, 255};
    const platform::Color green{120, 130, 40, 255};
    EXPECT_GT(Ciede2000(ToLab(red, Visions[0]), ToLab(green, Visions[0])), 20.0);
    EXPECT_LT(Ciede2000(ToLab(red, Visions[1]), ToLab(green, Visions[1])), 10.0);
    EXPECT_LT(Ciede2000(ToLab(red, Visions[2]), ToLab(green, Visions[2])), 10.0);
}

TEST(OwnerColoursTest, EveryPairThatCanMeetInABattleStaysApartForEveryVision) {
    // Created before the palettes load and are looked up, so that the last check sees the warnings
    // of both.
    testing_support::LogCapture log;
    const std::filesystem::path root = platform::Assets::DefaultRoot();
    brevok::UIKit::PaletteConfig palettes = brevok::UIKit::PaletteConfig::Load(
        ReadShipped(root / "ui/menu/palette_config.json"), "palette_config");
    const auto collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(
        nlohmann::ordered_json::parse(ReadShipped(root / "configs/skins.json").dump()), "skins");
    const brevok::Skins::SkinsConfigData config =
        brevok::Skins::SkinsConfigData::Load(ReadShipped(root / "configs/skins_config.json"), "skins_config");
    brevok::Bots::BotsContent bots;
    ASSERT_TRUE(bots.TryLoadShipped(root));

    std::vector<std::string> styles;
    std::vector<std::string> playerColours;
    std::set<std::string> colourIds;
    for (const auto& skin : collection.Skins()) {
        const auto* game = dynamic_cast<const brevok::Skins::BrevokSkin*>(skin.get());
        if (skin->GetSkinType() == Quenby::SkinSystem::SkinType::Style) {
            styles.push_back(skin->Id());
        } else if (skin->GetSkinType() == Quenby::SkinSystem::SkinType::Color) {
            colourIds.insert(skin->Id());
            // Only available colours count as the player's choices; the others stay in colourIds,
            // since bots or the neutral side may still use them.
            if (game->IsAvailable()) {
                playerColours.push_back(skin->Id());
            }
        }
    }
    ASSERT_TRUE(colourIds.contains(config.NeutralColorSkin));
    ASSERT_FALSE(styles.empty());

    // Every colour group the bots can draw from, each with the neutral colour.
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : bots.SkinGroups.Groups()) {
        // The first item decides whether a group holds colours, so colourIds must be complete by
        // now; the loop inside then checks the remaining items.
        if (!group.Items().empty() && colourIds.contains(group.Items().front())) {
            std::vector<std::string> owners = group.Items();
            for (const std::string& id : owners) {
                EXPECT_TRUE(colourIds.contains(id)) << group.Id() << " lists " << id;
            }
            owners.push_back(config.NeutralColorSkin);
            groups.push_back(std::move(owners));
        }
    }
    // Without groups or styles the comparisons below would run zero times and the test would pass
    // without measuring anything.
    ASSERT_FALSE(groups.empty());
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& owners : groups) {
        for (std::size_t i = 0; i < owners.size(); ++i) {
            for (std::size_t j = i + 1; j < owners.size(); ++j) {
                // Ordering the two ids makes (a, b) and (b, a) one entry, and the set drops pairs
                // repeated across groups. A group of two colours plus the neutral one gives three
                // pairs here.
                pairs.insert(std::minmax(owners[i], owners[j]));
            }
            for (const std::string& player : playerColours) {
                // A colour paired with itself has distance 0 and would fail every floor; the bots
                // never share the player's colour.
                if (player != owners[i]) {
                    pairs.insert(std::minmax(player, owners[i]));
                }
            }
        }
    }

    for (const std::string& style : styles) {
        for (const Vision& vision : Visions) {
            for (const auto& [first, second] : pairs) {
                const auto a = palettes.GetPaletteByStyleAndSkin(style, first);
                const auto b = palettes.GetPaletteByStyleAndSkin(style, second);
                // Non-fatal, so one run reports every failing combination of style, vision and
                // pair.
                EXPECT_GE(Ciede2000(ToLab(a.Base.Color, vision), ToLab(b.Base.Color, vision)), BaseFloor)
                    << style << ", " << vision.name << ": base " << first << " and " << second;
                EXPECT_GE(Ciede2000(ToLab(a.Area.Color, vision), ToLab(b.Area.Color, vision)), AreaFloor)
                    << style << ", " << vision.name << ": area " << first << " and " << second;
            }
        }
    }
    // Every style lists every colour: a miss would be logged and answered with the default.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
}  // namespace project
