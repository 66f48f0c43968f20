#!/usr/bin/env python3
"""Writes the settings popup, rate-us popup and older settings panel templates (assets/ui/menu)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "ui" / "menu"
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def rect(pos=(0, 0), size=(100, 100), **extra):
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    fields.update(extra)
    return {"type": "RectTransform", "fields": fields}


def node(name, components, children=()):
    out = {"name": name, "components": components}
    if children:
        out["children"] = list(children)
    return out


def label(name="label", term=None, text=None, size=46, color="#FFFFFF", bold=False):
    fields = {"fontSize": size, "align": "center", "verticalAlign": "middle", "color": color, "bold": bold}
    if term:
        fields["term"] = term
    if text is not None:
        fields["text"] = text
    return node(name, [{"type": "RectTransform", "fields": FULL}, {"type": "Text", "fields": fields}])


def button(name, pos, size, color, term=None, text=None, extra=(), children=(), font=44):
    kids = [label(term=term, text=text, size=font)] if (term or text is not None) else []
    return node(name, [rect(pos, size), {"type": "Image", "fields": {"color": color, "cornerRadius": 30}},
                       {"type": "Button", "fields": {"pressedColor": "#B0B0B0"}}, *extra],
                kids + list(children))


def toggle(name, component, y, term):
    look = lambda n, c, t: node(n, [{"type": "RectTransform", "fields": FULL},
                                    {"type": "Image", "fields": {"color": c, "cornerRadius": 30}}],
                                [label(term=t, size=40)])
    container = node("container", [{"type": "RectTransform", "fields": FULL}], [
        node("title", [rect((-170, 0), (420, 100)),
                       {"type": "Text", "fields": {"term": term, "fontSize": 48, "align": "left",
                                                   "verticalAlign": "middle", "color": "#E0E6FF"}}]),
        node("button", [rect((250, 0), (240, 96)), {"type": "Image", "fields": {"color": "#00000000"}},
                        {"type": "Button"}],
             [look("on", "#3FA34D", "Settings/On"), look("off", "#7A3A3A", "Settings/Off")]),
    ])
    return node(name, [rect((0, y), (800, 110)), {"type": component}], [container])


def variant(name, rate_us):
    kids = [
        node("gdpr", [rect((-200, 0), (380, 110)), {"type": "UIGdprButton"}],
             [node("container", [{"type": "RectTransform", "fields": FULL}],
                   [button("button", (0, 0), (380, 110), "#3A6AB0", term="Settings/Privacy")])]),
        node("consent", [rect((200, 0), (380, 110)), {"type": "UIConsentButton"}],
             [node("container", [{"type": "RectTransform", "fields": FULL}],
                   [button("button", (0, 0), (380, 110), "#3A6AB0", term="Settings/Consent")])]),
    ]
    if rate_us:
        kids.append(button("rate_us", (0, -130), (780, 110), "#C08A1E", term="Settings/RateUs"))
    return node(name, [{"type": "RectTransform", "fields": FULL}, {"type": "UISettingsContent"}], kids)


def settings_popup():
    language = node("language", [rect((0, -330), (800, 120)),
                                 {"type": "UILanguageController", "fields": {"languagePath": "Languages/"}}], [
        button("previous", (-340, 0), (110, 110), "#3A6AB0", text="<"),
        button("next", (340, 0), (110, 110), "#3A6AB0", text=">"),
        node("label", [rect((0, 0), (520, 110)),
                       {"type": "Text", "fields": {"fontSize": 54, "align": "center", "verticalAlign": "middle",
                                                   "color": "#FFFFFF", "bold": True}}]),
        button("accept", (0, -130), (420, 100), "#3FA34D", term="Settings/Accept"),
    ])
    message = lambda n, t: node(n, [rect((0, -80), (760, 60)),
                                    {"type": "Text", "fields": {"term": t, "fontSize": 34, "align": "center",
                                                                "verticalAlign": "middle", "color": "#FF8A8A"}}])
    nickname = node("nickname", [rect((0, 690), (800, 110)),
                                 {"type": "UINicknameChanger", "fields": {"maxSymbols": 16, "minSymbols": 3}}], [
        node("input", [rect((-40, 0), (680, 100)), {"type": "Image", "fields": {"color": "#0E1530", "cornerRadius": 20}},
                       {"type": "InputField", "fields": {"textComponent": "panel/nickname/input/text", "characterLimit": 24}}],
             [node("text", [{"type": "RectTransform", "fields": FULL},
                            {"type": "Text", "fields": {"fontSize": 46, "align": "center", "verticalAlign": "middle",
                                                        "color": "#FFFFFF"}}])]),
        node("icon", [rect((370, 0), (90, 90))], [
            node("on", [{"type": "RectTransform", "fields": FULL}, {"type": "Image", "fields": {"color": "#3FA34D", "cornerRadius": 45}}]),
            node("off", [{"type": "RectTransform", "fields": FULL}, {"type": "Image", "fields": {"color": "#5A6488", "cornerRadius": 45}}]),
        ]),
        node("errors", [{"type": "RectTransform", "fields": FULL}], [
            message("empty", "Settings/Nickname/Empty"), message("wrong", "Settings/Nickname/Wrong"),
            message("max", "Settings/Nickname/TooLong"), message("min", "Settings/Nickname/TooShort"),
        ]),
    ])
    panel = node("panel", [rect((0, 0), (900, 1640)), {"type": "Image", "fields": {"color": "#1B2440", "cornerRadius": 40}}], [
        node("title", [rect((0, 560), (800, 110)),
                       {"type": "Text", "fields": {"term": "Settings/Title", "fontSize": 76, "bold": True, "align": "center",
                                                   "verticalAlign": "middle", "color": "#7FD8FF"}}]),
        nickname,
        toggle("music", "UIMusicToggle", 420, "Settings/Music"),
        toggle("sound", "UISoundToggle", 290, "Settings/Sound"),
        toggle("vibration", "UIVibrationToggle", 160, "Settings/Vibration"),
        node("variants", [rect((0, -20), (800, 240))],
             [variant("ios", False), variant("android", False), variant("android_rate_us", True), variant("common", False)]),
        language,
        button("restore", (0, -580), (780, 100), "#3A6AB0", term="Settings/Restore", extra=[{"type": "UIRestorePurchaseButton"}]),
        node("version", [rect((0, -720), (800, 60)),
                         {"type": "Text", "fields": {"fontSize": 34, "align": "center", "verticalAlign": "middle", "color": "#8890B0"}},
                         {"type": "UIAppVersionLabel", "fields": {"versionTextFormat": "v{0}"}}]),
        button("close", (380, 760), (110, 110), "#7A3A3A", text="X"),
    ])
    return node("SettingsPopup", [
        {"type": "RectTransform", "fields": FULL},
        {"type": "Popup", "fields": {"showEffects": "fade scale", "showDuration": 0.25, "showEase": "OutBack",
                                     "hideEffects": "fade", "hideDuration": 0.2}},
        {"type": "Image", "fields": {"color": "#0B1020C0"}},
        {"type": "UIHideByBackButton", "fields": {"backButtons": ["panel/close"]}},
        {"type": "UISettingsPopup"},
    ], [panel])


def rate_us_popup():
    stars = [node(str(i), [rect((-320 + 160 * (i - 1), 0), (140, 140)), {"type": "Image", "fields": {"color": "#3A4468", "cornerRadius": 70}},
                           {"type": "Button"}],
                  [node("fill", [rect((0, 0), (110, 110)), {"type": "Image", "fields": {"color": "#FFC83A", "cornerRadius": 55}}])])
             for i in range(1, 6)]
    panel = node("panel", [rect((0, 0), (900, 900)), {"type": "Image", "fields": {"color": "#1B2440", "cornerRadius": 40}}], [
        node("title", [rect((0, 320), (820, 120)),
                       {"type": "Text", "fields": {"term": "RateUs/Title", "fontSize": 70, "bold": True, "align": "center",
                                                   "verticalAlign": "middle", "color": "#7FD8FF"}}]),
        node("text", [rect((0, 180), (800, 140)),
                      {"type": "Text", "fields": {"term": "RateUs/Text", "fontSize": 44, "align": "center",
                                                  "verticalAlign": "middle", "color": "#C8D0F0"}}]),
        node("stars", [rect((0, 0), (800, 160))], stars),
        button("rate", (0, -280), (560, 150), "#2F8FE0", term="RateUs/Rate", font=60),
        node("rate_disabled", [rect((0, -280), (560, 150)), {"type": "Image", "fields": {"color": "#4A5068", "cornerRadius": 40}}],
             [label(term="RateUs/Rate", size=60, color="#9098B0")]),
    ])
    overlay = node("overlay", [{"type": "RectTransform", "fields": FULL}, {"type": "Image", "fields": {"color": "#00000000"}},
                               {"type": "Button"}, {"type": "CanvasGroup"},
                               {"type": "UIRateUsCloseButton", "fields": {"showDelay": 1.5, "showDuration": 0.3, "hideDuration": 0.2}}],
                   [node("hint", [rect((0, 560), (800, 80)),
                                  {"type": "Text", "fields": {"term": "RateUs/Later", "fontSize": 40, "align": "center",
                                                              "verticalAlign": "middle", "color": "#C8D0F0"}}])])
    return node("RateUsPopup", [
        {"type": "RectTransform", "fields": FULL},
        {"type": "Popup", "fields": {"showEffects": "fade scale", "showDuration": 0.25, "showEase": "OutBack",
                                     "hideEffects": "fade", "hideDuration": 0.2}},
        {"type": "Image", "fields": {"color": "#0B1020C0"}},
        {"type": "UIHideByBackButton"},
        {"type": "UIRateUsPopup"},
    ], [overlay, panel])


def settings_old():
    two_look = lambda name, y, term: node(name, [rect((0, y), (700, 110)), {"type": "Image", "fields": {"color": "#00000000"}},
                                                 {"type": "Button"}, {"type": "UISettingToggle"}], [
        node("on", [{"type": "RectTransform", "fields": FULL}, {"type": "Image", "fields": {"color": "#3FA34D", "cornerRadius": 30}}],
             [label(term=term, size=44)]),
        node("off", [{"type": "RectTransform", "fields": FULL}, {"type": "Image", "fields": {"color": "#7A3A3A", "cornerRadius": 30}}],
             [label(term=term, size=44)]),
    ])
    return node("SettingsOld", [rect((0, 0), (800, 1100)), {"type": "Image", "fields": {"color": "#1B2440", "cornerRadius": 40}},
                                {"type": "UISettingsOld", "fields": {"versionTextFormat": "v{0}"}}], [
        two_look("sound", 400, "Settings/Sound"), two_look("music", 270, "Settings/Music"), two_look("vibro", 140, "Settings/Vibration"),
        button("gdpr", (0, 0), (700, 100), "#3A6AB0", term="Settings/Privacy"),
        button("consent", (0, -120), (700, 100), "#3A6AB0", term="Settings/Consent"),
        button("rate_us", (0, -240), (700, 100), "#C08A1E", term="Settings/RateUs"),
        button("restore", (0, -360), (700, 100), "#3A6AB0", term="Settings/Restore"),
        node("version", [rect((0, -480), (700, 60)), {"type": "Text", "fields": {"fontSize": 34, "align": "center",
                                                                                 "verticalAlign": "middle", "color": "#8890B0"}}]),
    ])


def section():
    return node("Section", [rect((0, 0), (160, 80)), {"type": "Image", "fields": {"color": "#2F8FE0", "cornerRadius": 20}},
                            {"type": "Section", "fields": {"multFormat": "{0}X", "mult": 2, "range": [0, 0.2]}}],
                [label(size=44)])


HEADER = {
    "settings_popup": "// The settings popup: nickname, music, sound and vibration toggles, the platform variants of the\n// privacy, consent and rate-us buttons, the language selector, restore purchases and the version.\n",
    "rate_us_popup": "// The rate-us popup: five stars, the rate button (a disabled look below one star) and the close\n// overlay that fades in late.\n",
    "settings_old": "// The older settings panel, placed by no shipped screen.\n",
    "section": "// One band of a reward-multiplier bar; the PvP win multiplier widget reads its range.\n",
}

for name, make in (("settings_popup", settings_popup), ("rate_us_popup", rate_us_popup),
                   ("settings_old", settings_old), ("section", section)):
    (ROOT / f"{name}.json").write_text(HEADER[name] + json.dumps(make(), indent=1, ensure_ascii=False) + "\n")
