import QtQuick
import QtMultimedia
import Tarnix.Guide

// The view's video: silent, looping, and given up with a line in the log when it cannot play.
VideoOutput {
    id: output

    required property FocusedScreen view

    fillMode: VideoOutput.PreserveAspectFit
    objectName: "focusVideo"

    // The old clip's picture does not stand in for the wanted one.
    opacity: clipSwitch.waiting ? 0 : 1

    MediaPlayer {
        id: clip

        videoOutput: output

        onErrorOccurred: (error, errorString) => output.view.VideoFailed(errorString)
        // The player's own looping stops after the first round on some backends.
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                output.view.LoopVideo(clip);
        }
        onPositionChanged: output.view.LoopVideo(clip)
    }
    ClipSwitch {
        id: clipSwitch

        player: clip
        wanted: output.view.video
    }
}
