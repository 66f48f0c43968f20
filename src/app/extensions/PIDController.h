// A PID controller: an output that pushes an error towards zero from the error itself, its
// running integral and its rate of change. A value type; one controller per controlled value.
#pragma once

namespace app {

class PIDController {
public:
    PIDController(float kp, float ki, float kd) : _kp(kp), _ki(ki), _kd(kd) {}

    [[nodiscard]] float Kp() const { return _kp; }
    void SetKp(float kp) { _kp = kp; }
    [[nodiscard]] float Ki() const { return _ki; }
    void SetKi(float ki) { _ki = ki; }
    [[nodiscard]] float Kd() const { return _kd; }
    void SetKd(float kd) { _kd = kd; }

    // Kp * error + Ki * integral + Kd * derivative after a step of dt seconds, and remembers
    // error and the integral for the next step. dt must be positive.
    float UpdatePID(float error, float dt) {
        float integral = _prevI + error * dt;
        float derivative = (error - _prevError) / dt;
        _prevError = error;
        _prevI = integral;
        return _kp * error + _ki * integral + _kd * derivative;
    }

private:
    float _kp;
    float _ki;
    float _kd;
    float _prevError = 0.0f;
    float _prevI = 0.0f;
};

}  // namespace app
