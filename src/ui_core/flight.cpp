/*
 * Runs the free-flight view: `startFlight` resets the rates, speed and starting matrix, the
 * steering calls set turn rates from a joystick or the mouse, and each `advanceFlight` call folds
 * those rates and one step of speed into the model-view matrix. `flightTransform` adds the unit
 * scale and the fixed light.
 */
#include "ui_core/flight.h"

#include "ui_core/input_bits.h"

namespace ferlo {

namespace {

// A stick 4000 units from its centre, or the mouse 500 from the box's centre, gives a rate of 1.
constexpr double kJoystickDivisor = 4000;
constexpr double kMouseDivisor = 500;

}  // namespace

void startFlight(FlightState& flight, const std::optional<JoystickReading>& probe) {
    flight.useJoystick = probe.has_value();
    flight.turnRateX = flight.turnRateY = flight.turnRateZ = 0;
    flight.flightSpeed = kStartFlightSpeed;
    flight.modelView = translation(0, 0, -1000) * rotation(-90, 1, 0, 0) * rotation(-45, 0, 0, 1);
    if (probe) {
        // The first reading becomes the stick's rest position.
        flight.joyCentreX = probe->x;
        flight.joyCentreY = probe->y;
    }
}

void steerWithJoystick(FlightState& flight, const JoystickReading& stick) {
    const double across = -(stick.x - flight.joyCentreX) / kJoystickDivisor;
    if (stick.buttonHeld) {
        flight.turnRateZ = across;
    } else {
        flight.turnRateX = across;
        flight.turnRateZ = 0;
    }
    flight.turnRateY = (stick.y - flight.joyCentreY) / kJoystickDivisor;
}

void steerWithMouse(FlightState& flight, double x, double y, double width, double height) {
    // Width 1000 and x 250 give (500 - 250) / 500 = 0.5.
    flight.turnRateX = (width / 2 - x) / kMouseDivisor;
    flight.turnRateY = (y - height / 2) / kMouseDivisor;
}

void clickFlightSpeed(FlightState& flight, int button) {
    if (button == kLeftButton) flight.flightSpeed *= 0.5;
    if (button == kRightButton) flight.flightSpeed *= 1.5;
}

void advanceFlight(FlightState& flight) {
    // Multiplying on the right applies each turn and the step in the current frame, so they build
    // on each other from frame to frame.
    flight.modelView = flight.modelView * rotation(flight.turnRateY, 0, 1, 0) * rotation(flight.turnRateX, 1, 0, 0) *
                       rotation(flight.turnRateZ, 0, 0, 1) * translation(-flight.flightSpeed, 0, 0);
}

double flightScale(LengthUnit units) { return units == LengthUnit::Millimeters ? 0.1 : 2.0; }

CameraTransform flightTransform(const FlightState& flight, LengthUnit units) {
    CameraTransform transform;
    transform.modelView = flight.modelView * scaling(flightScale(units));
    transform.lightPosition = kFixedLightPosition;
    return transform;
}

}  // namespace ferlo
