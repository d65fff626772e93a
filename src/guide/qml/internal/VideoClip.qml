import QtQuick
import QtMultimedia
import Tarnix.Guide

// The view's video: silent, looping, and given up with a line in the log when it cannot play.
VideoOutput {
    id: output

    required property FocusedScreen view

    fillMode: VideoOutput.PreserveAspectFit
    objectName: "focusVideo"

    MediaPlayer {
        id: clip

        source: output.view.video
        videoOutput: output

        Component.onCompleted: {
            if (output.view.videoShown)
                play();
        }
        onErrorOccurred: (error, errorString) => output.view.VideoFailed(errorString)
        // The player's own looping stops after the first round on some backends.
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                output.view.LoopVideo(clip);
        }
        onPositionChanged: output.view.LoopVideo(clip)
        onSourceChanged: () => {
            // The loop opens the same clip again by way of no source.
            if (output.view.videoShown && clip.source.toString() !== "")
                clip.play();
            else
                clip.stop();
        }
    }
}
