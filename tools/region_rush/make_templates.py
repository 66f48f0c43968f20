#!/usr/bin/env python3
"""Writes the region rush's UI templates (assets/ui/region_rush/): the menu button, the start,
rules, leaderboard and race-over popups and the leaderboard car. Layout lives here as data; the
components' code fills values and wires handlers."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui", "region_rush")
STAGES = 4
LANES = 6  # five rivals and the player


def rt(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=None):
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size), "anchorMin": list(amin),
              "anchorMax": list(amax if amax else amin)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def full():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def text(name, rect, term=None, plain=None, size=44, color="#FFFFFF", bold=False, extra=None):
    fields = {"fontSize": size, "align": "center", "verticalAlign": "middle", "color": color, "bold": bold,
              "outlineWidth": 3, "outlineColor": "#00000080"}
    if term:
        fields["term"] = term
    if plain is not None:
        fields["text"] = plain
    return node(name, [rect, comp("Text", **fields)] + (extra or []))


def button(name, rect, colour, term, extra=None, label_size=56):
    return node(name, [rect, comp("Image", color=colour, cornerRadius=60), comp("Button", pressedColor="#B0B0B0"),
                       comp("SoundOnClick", soundGroup="click")] + (extra or []),
                [text("label", full(), term=term, size=label_size, bold=True)])


def popup_root(name, component, children, dim="#0B1020D0"):
    return {"name": name,
            "components": [full(), comp("Popup", showEffects="fade scale", showDuration=0.25, showEase="OutBack",
                                        hideEffects="fade", hideDuration=0.2),
                           comp("Image", color=dim), component],
            "children": children}


def timer(name, rect):
    return text(name, rect, plain="", size=40, color="#FFE28A",
                extra=[comp("UILocalizedTimerWidget", localizeComponent=name,
                            timerMinutesSecondsLocalizedString="Store/Timer/MinutesSeconds",
                            timerHoursMinutesLocalizedString="Store/Timer/HoursMinutes",
                            timerDaysHoursLocalizedString="Store/Timer/DaysHours")])


def write(name, comment, data):
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        for line in comment.strip().split("\n"):
            f.write("// " + line + "\n")
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def fix_paths(tree, prefix):
    """Timer nodes name their own text by node name; make those paths full from the root."""
    for child in tree.get("children", []):
        path = prefix + child["name"] if prefix else child["name"]
        for c in child.get("components", []):
            if c["type"] == "UILocalizedTimerWidget":
                c["fields"]["localizeComponent"] = path
        fix_paths(child, path + "/")


def start_popup():
    panel = node("panel", [rt(size=(900, 1420)), comp("Image", color="#1B2440", cornerRadius=40)], [
        node("header", [rt((0, 600), (860, 200)), comp("Image", sprite="images/region_rush/header_1.png"),
                        comp("UIRegionRushStartVisualWidget", headerImage="panel/header",
                             textElementsToChangeOutline=["panel/header/name"])], [
            text("name", full(), term="region_rush/stage_1", size=64, bold=True,
                 extra=[comp("UIRegionRushStageNameSetter", localization="panel/header/name")])]),
        text("stage", rt((0, 450), (800, 80)), term="RegionRush/StageNumber", size=48, color="#C8D0F0",
             extra=[comp("UIRegionRushStageSetter", useLocalization=True, stageText="panel/stage")]),
        node("map", [rt((0, 140), (520, 520)), comp("Image", sprite="images/region_rush/map_border_1.png",
                                                   preserveAspect=True, raycastTarget=False),
                     comp("UIRegionRushMapWithBorderWidget", mapImage="panel/map")]),
        node("chest", [rt((230, -80), (200, 175)), comp("Image", sprite="images/region_rush/chest_closed.png",
                                                       preserveAspect=True, raycastTarget=False),
                       comp("UIRegionRushChestWidget", chestImage="panel/chest")]),
        text("description", rt((0, -250), (820, 140)), term="RegionRush/StartText", size=38, color="#C8D0F0"),
        timer("timer", rt((0, -370), (700, 60))),
        button("start", rt((0, -560), (560, 170)), "#3FA34D", "RegionRush/Start"),
        node("close", [rt((390, 650), (110, 110)), comp("Image", color="#C0392B", cornerRadius=55),
                       comp("Button", pressedColor="#B0B0B0"), comp("CanvasGroup"),
                       comp("UIRegionRushCloseButtonWithBackButton", closeButton="panel/close"),
                       comp("UIRegionRushStartPopupCloseButtonWidget", closeButtonCanvasGroup="panel/close")],
             [text("label", full(), plain="✕", size=60, bold=True)]),
    ])
    root = popup_root("RegionRushStartPopup",
                      comp("UIRegionRushStartPopup", startButton="panel/start", closeButton="panel/close",
                           animators=[],
                           widgets=["panel/close", "panel/header", "panel/chest", "panel/map"]), [panel])
    fix_paths(root, "")
    write("start_popup", """The region rush's start popup: the stage's header, name and number, its map and closed chest,
the countdown to the next reset and the start button. The close shows once a first started stage
has ended.""", root)


ROUTE = [[(-300, -330), (-300, -180), (-120, -120)], [(60, -160), (260, -60), (260, 60)],
         [(120, 140), (-120, 120), (-280, 200)], [(-280, 320), (-60, 360), (220, 330)]]


def rules_popup():
    points = []
    chests = []
    for n in range(1, STAGES + 1):
        end = ROUTE[n - 1][-1]
        points.append(node(f"point_{n}", [rt(end, (44, 44)), comp("Image", color="#2E3A66", cornerRadius=22),
                                          comp("UIRegionRushRulesProgressPointController",
                                               activeCanvasGroup=f"panel/route/point_{n}/lit", scaleSize=1.6,
                                               scaleDuration=0.4)],
                           [node("lit", [full(), comp("Image", color="#FFD23F", cornerRadius=22),
                                         comp("CanvasGroup", alpha=0)])]))
        chests.append(node(f"chest_{n}", [rt((end[0] + (70 if end[0] < 150 else -70), end[1] + 40), (96, 84)),
                                          comp("UIRegionRushRulesChestAnimationController", stageNumber=n,
                                               closedChestImage=f"panel/route/chest_{n}/closed",
                                               closedChestCanvasGroup=f"panel/route/chest_{n}/closed",
                                               openedChestImage=f"panel/route/chest_{n}/open",
                                               openedChestCanvasGroup=f"panel/route/chest_{n}/open",
                                               glowObjects=[f"panel/route/chest_{n}/glow"], openDuration=0.5)],
                           [node("glow", [full(), comp("Image", color="#FFF3A060", cornerRadius=48)], active=False),
                            node("closed", [full(), comp("Image", sprite="images/region_rush/chest_closed.png",
                                                        preserveAspect=True), comp("CanvasGroup")]),
                            node("open", [full(), comp("Image", sprite="images/region_rush/chest_open.png",
                                                      preserveAspect=True), comp("CanvasGroup", alpha=0)])]))
    stages = [node(f"stage_{n}", [rt(), comp("RegionRushRulesProgressData", stage=n,
                                               points=[list(p) for p in ROUTE[n - 1]])])
              for n in range(1, STAGES + 1)]
    route = node("route", [rt((0, -60), (760, 820)), comp("Image", color="#22305A", cornerRadius=30),
                           comp("UIRegionRushProgressController", progressLineController="panel/route/line",
                                chestsController="panel/route",
                                progressPointsControllers=[f"panel/route/point_{n}" for n in range(1, STAGES + 1)]),
                           comp("UIRegionRushRulesChestsController",
                                chestsData=[f"panel/route/chest_{n}" for n in range(1, STAGES + 1)])],
                 [node("map", [full(), comp("Image", sprite="images/region_rush/map_1.png", preserveAspect=True,
                                            color="#FFFFFF60", raycastTarget=False)]),
                  node("start", [rt((-300, -330), (36, 36)), comp("Image", color="#FFFFFF", cornerRadius=18)]),
                  node("line", [full(), comp("UiLineRenderer", points=[[-300, -330]], lineWidth=12, color="#FFD23F"),
                                comp("UIRegionRushRulesProgressLineController", lineRenderer="panel/route/line",
                                     progressData=[f"panel/route/line/stage_{n}" for n in range(1, STAGES + 1)],
                                     animationDurationPerStage=0.35)], stages)] + points + chests)
    panel = node("panel", [rt(size=(900, 1420)), comp("Image", color="#1B2440", cornerRadius=40)], [
        text("title", rt((0, 610), (800, 110)), term="RegionRush/RulesTitle", size=68, bold=True, color="#FFD23F"),
        text("text", rt((0, 460), (820, 200)), term="RegionRush/RulesText", size=36, color="#C8D0F0"),
        route,
        node("close", [rt((0, -600), (480, 140)), comp("Image", color="#3A6AB0", cornerRadius=60),
                       comp("Button", pressedColor="#B0B0B0"),
                       comp("UIRegionRushCloseButtonWithBackButton", closeButton="panel/close")],
             [text("label", full(), term="RegionRush/Close", size=52, bold=True)]),
    ])
    root = popup_root("RegionRushRulesPopup",
                      comp("UIRegionRushRulesPopup", closeButton="panel/close",
                           progressController="panel/route"), [panel])
    write("rules_popup", """The region rush's rules popup: the rules and the route over the four stages (a line, a point
and a chest per stage). After a claim it draws the claimed stage, pulses its point, opens its
chest and closes itself.""", root)


def car():
    root = {"name": "car",
            "components": [rt((0, 0), (110, 150), (0.5, 0), (0.5, 0), (0.5, 0)),
                           comp("UIRegionRushLeaderboardEntity", widgets=[".", "body", "crown"], carWidget="body"),
                           comp("UIRegionRushLeaderboardEntityPositionWidget", unitRectTransform=".")],
            "children": [
                node("body", [full(), comp("CanvasGroup"),
                              comp("UIRegionRushLeaderboardEntityCarWidget",
                                   widgets=["body/shape", "body/shape/paint", "body/level", "body/dust"],
                                   canvasGroup="body")], [
                    node("dust", [rt((0, -6), (100, 30), (0.5, 0), (0.5, 0), (0.5, 1)),
                                  comp("Image", color="#D8D0C080", cornerRadius=15, raycastTarget=False),
                                  comp("CanvasGroup", alpha=0),
                                  comp("UIRegionRushLeaderboardEntityParticlesWidget", emitters=["body/dust"])]),
                    node("shape", [rt((0, 0), (80, 120), (0.5, 0), (0.5, 0), (0.5, 0)),
                                   comp("UIRegionRushLeaderboardEntityAnimatorWidget", body="body/shape",
                                        triggerNames=["bounce", "tilt", "honk"], weights=[3, 2, 1],
                                        showCountMin=[1, 1, 1], showCountMax=[3, 2, 1], playDuration=0.8)], [
                        node("paint", [full(), comp("Image", sprite="images/region_rush/car.png", raycastTarget=False),
                                       comp("UIRegionRushLeaderboardEntityColorWidget", images=["body/shape/paint"])])]),
                    text("level", rt((0, 135), (90, 40), (0.5, 0), (0.5, 0)), plain="0", size=34, bold=True,
                         extra=[comp("UIRegionRushLeaderboardEntityStageWidget", stageNumberText="body/level")]),
                ]),
                text("crown", rt((0, 175), (60, 44), (0.5, 0), (0.5, 0)), plain="★", size=44, color="#FFD23F",
                     extra=[comp("CanvasGroup", alpha=0),
                            comp("UIRegionRushLeaderboardEntityFirstPlaceWidget", canvasGroup="crown")]),
            ]}
    write("car", """One racer's car on the region rush leaderboard: its height on the lane is its level out of the
stage's level count; the number is its level, the star its first place. The paint is tinted with
the racer's colour.""", root)


def leaderboard_popup():
    lane_width = 140
    lanes = []
    names = []
    for i in range(LANES):
        x = (i - (LANES - 1) / 2) * lane_width
        lanes.append(node(f"lane_{i}", [rt((x, 0), (lane_width - 16, 900), (0.5, 0.5), None, (0.5, 0.5)),
                                        comp("Image", color="#3C3C46", cornerRadius=12), comp("CanvasGroup"),
                                        comp("UIRegionRushLeaderboardRoad", useFade=True,
                                             fadeCanvasGroup=f"panel/track/lane_{i}",
                                             fadeImage=f"panel/track/lane_{i}",
                                             roadMarksImage=f"panel/track/lane_{i}/marks")],
                          [node("marks", [rt((0, 0), (6, 860)), comp("Image", color="#E6E6E6", raycastTarget=False)]),
                           node("finish", [rt((0, -10), (lane_width - 16, 14), (0.5, 1), (0.5, 1)),
                                           comp("Image", color="#FFFFFF", raycastTarget=False)]),
                           {"name": "car", "template": "ui/region_rush/car"}]))
        unit = node(f"unit_{i}", [rt((x, 0), (lane_width - 8, 110)), comp("UIRegionRushStaticLeaderboardUnit",
                                                                           leaderIcon=f"panel/names/unit_{i}/icon",
                                                                           nickNameText=f"panel/names/unit_{i}/name")],
                    [node("icon", [rt((0, 22), (60, 60)), comp("Image", color="#FFFFFF", preserveAspect=True,
                                                              raycastTarget=False)]),
                     text("name", rt((0, -34), (lane_width - 8, 36)), plain="", size=22,
                          color="#FFE28A" if i == LANES - 1 else "#FFFFFF")])
        names.append(unit)
    rewards = node("rewards", [rt((-220, -640), (380, 90)),
                               comp("UIRegionRushLeaderboardTooltipsFillerWidget",
                                    tooltipEntities=["panel/rewards/entry_0", "panel/rewards/entry_1"])],
                   [node(f"entry_{k}", [rt((k * 190 - 95, 0), (180, 80)), comp("Image", color="#2E3A66", cornerRadius=20),
                                        comp("UITooltipEntity")],
                         [node("icon", [rt((-55, 0), (56, 56)), comp("Image", preserveAspect=True, raycastTarget=False)]),
                          text("text", rt((30, 0), (110, 60)), plain="", size=30)], active=False) for k in range(2)])
    panel = node("panel", [rt(size=(960, 1700)), comp("Image", color="#2E4A7A", cornerRadius=40),
                           comp("UIRegionRushLeaderboardBackgroundWidget", backgroundImage="panel")], [
        node("header", [rt((0, 730), (900, 220))], [
            text("name", rt((0, 60), (700, 80)), term="region_rush/stage_1", size=58, bold=True,
                 extra=[comp("UIRegionRushStageNameSetter", localization="panel/header/name")]),
            text("stage", rt((0, -4), (600, 50)), term="RegionRush/StageNumber", size=36, color="#C8D0F0",
                 extra=[comp("UIRegionRushStageSetter", useLocalization=True, stageText="panel/header/stage")]),
            text("description", rt((0, -60), (860, 60)), term="RegionRush/Description", size=32, color="#FFFFFF",
                 extra=[comp("UIRegionRushLeaderboardDescriptionWidget",
                             localizationParamsManager="panel/header/description")]),
            timer("timer", rt((300, 60), (240, 50))),
        ]),
        node("map", [rt((-380, 730), (140, 140)), comp("Image", sprite="images/region_rush/map_1.png",
                                                      preserveAspect=True, raycastTarget=False),
                     comp("UIRegionRushMapWidget", mapImage="panel/map")]),
        node("rules", [rt((380, 620), (90, 90)), comp("Image", color="#3A6AB0", cornerRadius=45),
                       comp("Button", pressedColor="#B0B0B0"), comp("UIRegionRushOpenRulesButton", button="panel/rules")],
             [text("label", full(), plain="?", size=54, bold=True)]),
        node("roads", [rt((0, 0), (10, 10)), comp("UIRegionRushLeaderboardTrackWidget",
                                                  roads=[f"panel/track/lane_{i}" for i in range(LANES)])]),
        node("track", [rt((0, 80), (LANES * lane_width, 900)),
                       comp("UIRegionRushControllerWidget", entitiesController="panel/track", rewardsController="panel/claim",
                            carMoveAnimationDuration=0.8, collectRewardsFadeAnimationDuration=0.3,
                            firstPlaceNotifierAnimationDuration=0.2),
                       comp("UIRegionRushLeaderboardEntitiesController",
                            enemyEntities=[f"panel/track/lane_{i}/car" for i in range(LANES - 1)],
                            playerEntity=f"panel/track/lane_{LANES - 1}/car")], lanes),
        node("names", [rt((0, -440), (LANES * lane_width, 110)),
                       comp("UIRegionRushStaticLeaderboardWidget",
                            staticLeaderboardUnits=[f"panel/names/unit_{i}" for i in range(LANES - 1)],
                            staticLeaderboardPlayerUnit=f"panel/names/unit_{LANES - 1}")], names),
        text("place", rt((0, -545), (600, 60)), term="RegionRush/Place", size=40, color="#FFE28A", bold=True,
             extra=[comp("UIRegionRushPositionInLeaderboardSetter", positionText="panel/place")]),
        rewards,
        node("reward_info", [rt((-440, -640), (70, 70)), comp("Image", color="#3A6AB0", cornerRadius=35),
                             comp("Button", pressedColor="#B0B0B0"),
                             comp("UIRegionRushLeaderboardRewardTooltipInvoker", button="panel/reward_info",
                                  targetRectTransform="panel/reward_info", targetPosition=[0, 60])],
             [text("label", full(), plain="i", size=44, bold=True)]),
        node("claim", [rt((220, -640), (380, 130)), comp("Image", color="#3FA34D", cornerRadius=60),
                       comp("Button", pressedColor="#B0B0B0"), comp("CanvasGroup", alpha=0),
                       comp("UIRegionRushLeaderboardCollectRewardsController", claimButton="panel/claim",
                            canvasGroup="panel/claim")],
             [text("label", full(), term="RegionRush/Claim", size=52, bold=True)]),
        node("close", [rt((420, 790), (100, 100)), comp("Image", color="#C0392B", cornerRadius=50),
                       comp("Button", pressedColor="#B0B0B0"), comp("CanvasGroup", alpha=0),
                       comp("UIRegionRushLeaderboardCloseButtonWidget", closeButton="panel/close",
                            canvasGroup="panel/close")],
             [text("label", full(), plain="✕", size=56, bold=True)]),
    ])
    root = popup_root("RegionRushLeaderboardPopup",
                      comp("UIRegionRushLeaderboardPopup", leaderboardCollectRewardsController="panel/claim",
                           closeButtonWidget="panel/close",
                           widgets=["panel", "panel/map", "panel/roads", "panel/header/description", "panel/rewards",
                                    "panel/names", "panel/track", "panel/close"]), [panel])
    fix_paths(root, "")
    write("leaderboard_popup", """The region rush leaderboard: the stage's road with one car per racer (five rivals, then the
player's lane on the right), the racers' names under their lanes, the player's place, the stage
rewards, the claim (after a won stage) and the close (while no reward waits).""", root)


def race_over_popup():
    panel = node("panel", [rt(size=(860, 900)), comp("Image", color="#1B2440", cornerRadius=40)], [
        text("title", rt((0, 330), (800, 120)), term="RegionRush/RaceOverTitle", size=72, bold=True, color="#FF7A6B"),
        node("chest", [rt((0, 90), (260, 230)), comp("Image", sprite="images/region_rush/chest_closed.png",
                                                    preserveAspect=True, color="#9090A0", raycastTarget=False)]),
        text("text", rt((0, -130), (780, 180)), term="RegionRush/RaceOverText", size=40, color="#C8D0F0"),
        button("close", rt((0, -330), (520, 150)), "#3A6AB0", "RegionRush/Close"),
    ])
    root = popup_root("RegionRushRaceIsOverPopup",
                      comp("UIRegionRushRaceIsOverPopup", closeButton="panel/close"), [panel])
    write("race_over_popup", """The region rush race-over popup: the race ended unwon (a rival finished first or the day
ended); one close button, no back button.""", root)


def menu_button():
    def face(name, kind, term, colour, with_labels):
        children = [text("label", rt((0, 40), (230, 60)), term=term, size=36, bold=True)]
        if with_labels:
            children += [
                text("place", rt((-60, -20), (110, 50)), term="RegionRush/PlaceShort", size=30, color="#FFE28A",
                     extra=[comp("UIRegionRushPositionInLeaderboardSetter", positionText=f"region_rush/{name}/place")]),
                text("level", rt((60, -20), (110, 50)), term="RegionRush/LevelShort", size=30,
                     extra=[comp("UIRegionRushPlayerLevelSetter", levelText=f"region_rush/{name}/level")]),
            ]
        children.append(timer("timer", rt((0, -60), (230, 40))))
        comps = [full(), comp("Image", color=colour, cornerRadius=40), comp("Button", pressedColor="#B0B0B0"),
                 comp("CanvasGroup"), comp(kind, button=f"region_rush/{name}", canvasGroup=f"region_rush/{name}")]
        return node(name, comps, children)
    tree = node("region_rush", [rt((-150, -850), (250, 170), (1, 1)), comp("CanvasGroup"),
                                comp("UIRegionRushOpenButton", showHideCanvasGroup=True,
                                     widgets=["region_rush/active", "region_rush/inactive", "region_rush/start"])], [
        face("active", "UIRegionRushOpenButtonActiveStateWidget", "RegionRush/Title", "#D35400", True),
        face("inactive", "UIRegionRushOpenButtonInactiveStateWidget", "RegionRush/Title", "#2980B9", False),
        node("start", [rt((105, 70), (56, 56)), comp("Image", color="#E74C3C", cornerRadius=28, raycastTarget=False),
                       comp("CanvasGroup", interactable=False, blocksRaycasts=False),
                       comp("UIRegionRushOpenButtonStartStateWidget", canvasGroup="region_rush/start")],
             [text("mark", full(), plain="!", size=40, bold=True)]),
    ])
    # Paths inside are from the main menu's root.
    for face_node in tree["children"]:
        for child in face_node.get("children", []):
            for c in child["components"]:
                if c["type"] == "UILocalizedTimerWidget":
                    c["fields"]["localizeComponent"] = f"region_rush/{face_node['name']}/{child['name']}"
    return tree


def main():
    os.makedirs(ROOT, exist_ok=True)
    start_popup()
    rules_popup()
    car()
    leaderboard_popup()
    race_over_popup()
    # The menu button is a node of ui/menu/main_menu.json ("region_rush"); print it to paste there.
    if "--menu-button" in os.sys.argv:
        print(json.dumps(menu_button(), ensure_ascii=False))
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
