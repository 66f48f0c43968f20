/*
 * Draws the sound page afresh on each DrawGUI call, reading its state from the sound manager and
 * acting at once on any button pressed. Between draws the page itself keeps only the index of the
 * selected group.
 */
#include "services/audio/SoundsDevTool.h"

#include <algorithm>
#include <string>

#include "platform/devpanel/IDevToolGui.h"

namespace Dravik::Audio {

SoundsDevTool::SoundsDevTool(platform::DevToolController* controller, platform::SoundManager& soundManager)
    : BaseDevToolHandler(controller, Tab, Title, true, false), _soundManager(soundManager) {}

void SoundsDevTool::DrawGUI(platform::IDevToolGui& gui) {
    const std::vector<std::string>& groups = _soundManager.SoundGroupIds();
    // The guard also protects the clamp below, whose upper bound would be -1 for an empty list,
    // less than its lower bound.
    if (!groups.empty()) {
        // Clamping keeps the stored index valid if the list is shorter than before: with 4 groups,
        // an index of 6 becomes 3.
        _selectedGroup =
            std::clamp(gui.SelectionGrid(_selectedGroup, groups, 3), 0, static_cast<int>(groups.size()) - 1);
        gui.BeginHorizontal();
        if (gui.Button("PLAY " + groups[_selectedGroup])) {
            _soundManager.PlaySound(groups[_selectedGroup]);
        }
        if (gui.Button("STOP SOUNDS")) {
            for (const std::string& group : groups) {
                _soundManager.StopAllOfGroup(group);
            }
        }
        gui.EndHorizontal();
    }
    gui.Label("Voices playing: " + std::to_string(_soundManager.ActiveVoiceCount()));
    for (const std::string& id : _soundManager.PlaylistControllerIds()) {
        // Dereferenced without a null check because the id comes from the same manager's own list.
        DrawPlaylist(gui, *_soundManager.FindPlaylistController(id));
    }
}

void SoundsDevTool::DrawPlaylist(platform::IDevToolGui& gui, platform::PlaylistController& playlist) {
    std::string state = playlist.IsPlaying() ? std::string(playlist.CurrentSong()) : "stopped";
    if (playlist.IsPaused()) {
        state += " (paused)";
    }
    // Either mute silences the controller, so its own flag and the global one share one label.
    if (playlist.IsMuted() || _soundManager.AllPlaylistsMuted()) {
        state += " (muted)";
    }
    gui.Label("Playlist " + playlist.Id() + ": " + state);
    gui.BeginHorizontal();
    if (gui.Button("START " + playlist.Id())) {
        const std::vector<std::string>& playlists = _soundManager.PlaylistIds();
        // Restarts the controller's own playlist if it has one, otherwise the first the manager
        // lists; with neither, the button does nothing.
        if (!playlist.PlaylistName().empty()) {
            playlist.StartPlaylist(playlist.PlaylistName());
        } else if (!playlists.empty()) {
            playlist.StartPlaylist(playlists.front());
        }
    }
    if (gui.Button("STOP " + playlist.Id(), playlist.IsPlaying())) {
        playlist.Stop();
    }
    gui.EndHorizontal();
}

}  // namespace Dravik::Audio
