#include "battle/fighters/Fighter.h"

#include <cassert>

#include "battle/fighters/IFighterView.h"

namespace brevok::Gameplays {

Fighter::Fighter(float collisionRadius, IFighterView* view)
    : _view(view), _collisionRadius(collisionRadius) {}

Fighter::~Fighter() {
    Cleared.Invoke(*this);
}

void Fighter::Initialize(app::PlayerType owner, int amount, Building* target, std::span<const glm::vec2> path,
                         CachedStat* speedStat) {
    assert(!path.empty() && "Fighter->Initialize: the path needs a point");
    const float rotation = _data.RotationZ;
    _data = FighterModel{};
    _data.Owner = owner;
    _data.CollisionRadius = _collisionRadius * _scale;
    _data.Amount = amount;
    _data.Target = target;
    _data.Path = FighterPath(path);
    _data.SpeedStat = speedStat;
    _data.Position2D = path.front();
    _data.RotationZ = rotation;
    AmountChanged.Invoke(*this, amount, 0);
}

void Fighter::Activate() {
    _data.IsActive = true;
    _data.IsDied = false;
}

void Fighter::SetPositionAndRotation(glm::vec2 position, float rotationZ) {
    _data.Position2D = position;
    _data.RotationZ = rotationZ;
    if (_view) {
        _view->SetPositionAndRotation(position, rotationZ);
    }
}

bool Fighter::MarkAsReachedDestination() {
    ++_data.CurrentPathPointIndex;
    return _data.CurrentPathPointIndex >= _data.Path.Count();
}

void Fighter::SetAmount(int amount) {
    const int previous = _data.Amount;
    _data.Amount = amount;
    AmountChanged.Invoke(*this, amount, previous);
}

void Fighter::Die(app::PlayerType killerOwner) {
    if (!_data.IsActive || _data.IsDied) {
        return;
    }
    _data.IsActive = false;
    _data.IsDied = true;
    Died.Invoke(*this, killerOwner);
}

void Fighter::SetBerserkerEffectActive(bool isActive) {
    if (_view) {
        _view->SetBerserkerActive(isActive);
    }
}

void Fighter::SetCarnageEffectActive(bool isActive) {
    if (_view) {
        _view->SetCarnageActive(isActive);
    }
}

void Fighter::SetSpeedUpEffectActive(bool isActive) {
    if (_view) {
        _view->SetSpeedUpActive(isActive);
    }
}

void Fighter::SetFreezeEffectActive(bool isActive) {
    if (_view) {
        _view->SetFreezeActive(isActive);
    }
}

void Fighter::PlayDuplicationAnimations(glm::vec2 offset, bool isDuplicate) {
    if (_view) {
        _view->PlayDuplicationAnimations(offset, isDuplicate);
    }
}

void Fighter::SetVisibleByModifier(bool isVisible, float fadeDuration) {
    if (isVisible == _isVisibleByModifier) {
        return;
    }
    _isVisibleByModifier = isVisible;
    if (_view) {
        _view->SetVisibleByModifier(isVisible, fadeDuration);
    }
}

void Fighter::OnTakenFromPool() {
    if (_view) {
        _view->ResetSkillEffects();
        _view->SetVisibleByModifier(true, 0.0f);
    }
    _isVisibleByModifier = true;
    Cleared.Clear();
    Died.Clear();
    _data = FighterModel{};
}

void Fighter::OnReturnedToPool() {
    if (_view) {
        _view->ResetSkillEffects();
    }
    Despawned.Invoke(*this);
    Cleared.Invoke(*this);
    _data = FighterModel{};
}

}  // namespace brevok::Gameplays
