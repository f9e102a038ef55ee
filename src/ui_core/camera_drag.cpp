/*
 * Drives the 3D camera from the mouse through one shared CameraState: mouse-down stores each
 * drag's origin as the mouse position minus the committed value, so mouse minus origin equals the
 * committed value at that instant. Mouse moves turn that difference into preview poses, and
 * mouse-up writes it into the committed values and clears every drag flag.
 */
#include "ui_core/camera_drag.h"

namespace ferlo {

void startCameraDrags(CameraState& camera, int button, int shift, double x, double y) {
    // `button` and `shift` are compared whole, so Shift with Ctrl turns rather than zooms, and
    // both buttons at once start nothing.
    if (button == kLeftButton && shift != kShiftKey) {
        camera.rotateOriginX = x - camera.viewYaw;
        camera.rotateOriginY = y - camera.viewPitch;
        camera.rotateDrag = true;
    }
    if (button == kLeftButton && shift == kShiftKey) {
        camera.zoomOrigin = y - camera.viewZoom;
        camera.zoomDrag = true;
    }
    if (button == kRightButton) {
        camera.panOriginX = x - camera.viewPanX;
        // The y sign is reversed. With viewPanY 10 and a press at y 50 the origin is 60, and at y
        // 40 the pan becomes 20.
        camera.panOriginY = y + camera.viewPanY;
        camera.panDrag = true;
    }
}

std::vector<CameraPose> dragPoses(const CameraState& camera, double x, double y) {
    std::vector<CameraPose> poses;
    // Each preview changes only its own drag's values and keeps the rest committed.
    const CameraPose committed = committedPose(camera);
    if (camera.rotateDrag) {
        CameraPose pose = committed;
        pose.yaw = x - camera.rotateOriginX;
        pose.pitch = y - camera.rotateOriginY;
        poses.push_back(pose);
    }
    if (camera.zoomDrag) {
        CameraPose pose = committed;
        pose.zoom = y - camera.zoomOrigin;
        poses.push_back(pose);
    }
    if (camera.panDrag) {
        CameraPose pose = committed;
        pose.panX = x - camera.panOriginX;
        pose.panY = camera.panOriginY - y;
        poses.push_back(pose);
    }
    return poses;
}

bool endCameraDrags(CameraState& camera, double x, double y) {
    bool zoomRefused = false;
    if (camera.rotateDrag) {
        camera.viewYaw = x - camera.rotateOriginX;
        camera.viewPitch = y - camera.rotateOriginY;
    }
    if (camera.zoomDrag) {
        const double zoom = y - camera.zoomOrigin;
        // Both bounds are excluded, so a zoom of exactly 1800 is refused.
        if (zoom > kMinViewZoom && zoom < kMaxViewZoom) {
            camera.viewZoom = zoom;
        } else {
            zoomRefused = true;
        }
    }
    if (camera.panDrag) {
        camera.viewPanX = x - camera.panOriginX;
        camera.viewPanY = camera.panOriginY - y;
    }
    // The flags clear even when the zoom was refused.
    camera.rotateDrag = camera.zoomDrag = camera.panDrag = false;
    return zoomRefused;
}

CameraPose committedPose(const CameraState& camera) {
    return {camera.viewPanX, camera.viewPanY, camera.viewZoom, camera.viewYaw, camera.viewPitch};
}

}  // namespace ferlo
