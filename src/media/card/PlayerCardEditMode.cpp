#include "media/card/PlayerCardEditMode.h"

#include "data/Position.h"
#include "media/card/PlayerBackGroundTextureDownloader.h"
#include "media/card/PlayerCard.h"
#include "media/editor/PlayerCreatorManager.h"

#include <algorithm>

namespace tarnix {
namespace {

/// One row of the switch table: the control's name, its text, its tab, its start and what it does to the card.
struct SwitchRow {
    const char* name;
    const char* text;
    bool playerTab;
    bool initial;
    void (*apply)(PlayerCard& card, bool on);
};

/// By `CardSwitch`.
const std::array<SwitchRow, CardSwitches::count> switchRows {{
    {"nameToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Name"), true, true,
        [](PlayerCard& card, bool on) { card.SetNameShown(on); }},
    {"overallToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Overall"), true, true,
        [](PlayerCard& card, bool on) { card.SetOverallShown(on); }},
    {"imBoostToogle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Highlight the overall"), true, false,
        [](PlayerCard& card, bool on) { card.SetOverallHighlighted(on); }},
    {"positionToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Position"), true, true,
        [](PlayerCard& card, bool on) { card.SetPositionShown(on); }},
    {"conditionToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Condition"), true, true,
        [](PlayerCard& card, bool on) { card.SetConditionShown(on); }},
    {"flagToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Flag"), true, false,
        [](PlayerCard& card, bool on) { card.FlagImage()->SetShownByUser(on); }},
    {"logoToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Logo"), true, false,
        [](PlayerCard& card, bool on) { card.TeamLogoImage()->SetShownByUser(on); }},
    {"logoPosotionToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Logo in the corner"), true, true,
        [](PlayerCard& card, bool on) { card.SetLogoAtCorner(on); }},
    {"ballToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Ball"), true, false,
        [](PlayerCard& card, bool on) { card.SetBallShown(on); }},
    {"backgroundOverlayToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Darken the background"), false, false,
        [](PlayerCard& card, bool on) { card.SetOverlayShown(on); }},
    {"foregroundToggle", QT_TRANSLATE_NOOP("tarnix::CardSwitches", "Foreground"), false, true,
        [](PlayerCard& card, bool on) { card.ForegroundImage()->SetShownByUser(on); }},
}};

const SwitchRow& RowOf(CardSwitch which)
{
    return switchRows.at(static_cast<std::size_t>(which));
}

} // namespace

CardSwitches::CardSwitches()
{
    std::ranges::transform(switchRows, on.begin(), &SwitchRow::initial);
}

void CardSwitches::Set(CardSwitch which, bool now)
{
    const auto row = static_cast<std::size_t>(which);
    if (std::exchange(on.at(row), now) != now) {
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed, {OnRole});
    }
}

void CardSwitches::Retranslate()
{
    emit dataChanged(index(0), index(static_cast<int>(count) - 1), {TextRole});
}

int CardSwitches::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(count);
}

QVariant CardSwitches::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto at = static_cast<std::size_t>(index.row());
    const SwitchRow& row = switchRows.at(at);
    switch (role) {
    case NameRole:
        return QString(row.name);
    case TextRole:
        return tr(row.text);
    case OnRole:
        return on.at(at);
    case PlayerTabRole:
        return row.playerTab;
    default:
        return {};
    }
}

QHash<int, QByteArray> CardSwitches::roleNames() const
{
    return {{NameRole, "name"}, {TextRole, "label"}, {OnRole, "switchedOn"}, {PlayerTabRole, "playerTab"}};
}

PlayerCardEditMode::PlayerCardEditMode(
    PlayerCard& playerCard, PlayerBackGroundTextureDownloader& playerBackGroundTextureDownloader)
    : playerCard(playerCard)
    , playerBackGroundTextureDownloader(playerBackGroundTextureDownloader)
{
    connect(&playerCard, &PlayerCard::opening, this, &PlayerCardEditMode::StartUp);
    connect(&playerCard, &PlayerCard::viewWanted, this, [this] {
        ViewCardMode();
        DefaultValues();
    });
}

void PlayerCardEditMode::StartUp()
{
    if (started) {
        return;
    }
    started = true;
    EditMode();
    playerCard.SetCardType(PlayerCard::legend);
}

void PlayerCardEditMode::SetMode(Mode now)
{
    if (mode != now) {
        mode = now;
        emit modeChanged();
    }
}

void PlayerCardEditMode::EditMode()
{
    EditPlayerMode();
    playerBackGroundTextureDownloader.GetAllImagesURLs();
}

void PlayerCardEditMode::ViewCardMode()
{
    SetMode(Mode::View);
}

void PlayerCardEditMode::EditPlayerMode()
{
    SetMode(Mode::EditPlayer);
}

void PlayerCardEditMode::EditBackgroundMode()
{
    SetMode(Mode::EditBackground);
    playerBackGroundTextureDownloader.GetAllImagesURLs();
}

bool PlayerCardEditMode::Back()
{
    if (mode == Mode::View) {
        return false;
    }
    ViewCardMode();
    return true;
}

void PlayerCardEditMode::DefaultValues()
{
    // The notified controls act on the card when their value changes; the silent ones only move.
    const auto notified = [](auto current, auto value, auto handler) {
        if (current != value) {
            handler(value);
        }
    };
    const auto notifiedSwitch = [this](CardSwitch which, bool on) {
        if (toggles.IsOn(which) != on) {
            SetToggle(which, on);
        }
    };
    notified(logoImageSizeSlider, 1.0, [this](qreal v) { AdjustLogoSize(v); });
    notifiedSwitch(CardSwitch::BackgroundOverlay, false);
    notified(backgroundOverlaySlider, 0.0, [this](qreal v) { AdjustBackgroundOverlay(v); });
    playerImageSizeSlider = 1;
    playerImageRotationSlider = 0;
    playerNameInput.clear();
    overallInputField.clear();
    backgroundSizeSlider = 1;
    backgroundRotationSlider = 0;
    cardTypeDropdown = PlayerCard::legend;
    positionDropdown = 0;
    playerBackGroundTextureDownloader.ResetBackgroundChoice();
    notifiedSwitch(CardSwitch::Name, true);
    notifiedSwitch(CardSwitch::Overall, true);
    notifiedSwitch(CardSwitch::LogoPosition, true);
    notifiedSwitch(CardSwitch::Position, true);
    toggles.Set(CardSwitch::Logo, false);
    // A default is no choice of the user's, which a picture put in later would respect.
    playerCard.TeamLogoImage()->ForgetUserChoice();
    notifiedSwitch(CardSwitch::Foreground, true);
    emit controlsChanged();
}

QStringList PlayerCardEditMode::PositionOptions()
{
    return PlayerCreatorManager::PositionNames();
}

void PlayerCardEditMode::SetToggleAt(int row, bool on)
{
    if (row >= 0 && row < static_cast<int>(CardSwitches::count)) {
        SetToggle(static_cast<CardSwitch>(row), on);
    }
}

void PlayerCardEditMode::SetToggle(CardSwitch which, bool on)
{
    toggles.Set(which, on);
    RowOf(which).apply(playerCard, on);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustPlayerImageSize(qreal v)
{
    playerImageSizeSlider = v;
    playerCard.PlayerImage()->SetScale(v);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustPlayerImageRotation(qreal v)
{
    playerImageRotationSlider = v;
    playerCard.PlayerImage()->SetRotation(v);
    emit controlsChanged();
}

void PlayerCardEditMode::SetPlayerName(const QString& text)
{
    playerNameInput = text;
    playerCard.SetName(text);
    emit controlsChanged();
}

void PlayerCardEditMode::SetOverallValue(const QString& text)
{
    overallInputField = text;
    bool whole = false;
    const int value = text.toInt(&whole);
    if (!text.isEmpty() && whole) {
        playerCard.StarCount(value);
    }
    playerCard.SetOverallText(text);
    emit controlsChanged();
}

void PlayerCardEditMode::SetPosition(int entry)
{
    positionDropdown = entry;
    playerCard.SetPositionText(PositionOptions().value(entry));
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustLogoSize(qreal v)
{
    logoImageSizeSlider = v;
    playerCard.TeamLogoImage()->SetScale(v);
    emit controlsChanged();
}

void PlayerCardEditMode::SetCondition(int value)
{
    conditionDropdown = value;
    playerCard.SetConditionCode(value);
    emit controlsChanged();
}

void PlayerCardEditMode::SetCardType(int value)
{
    cardTypeDropdown = value;
    if (value >= PlayerCard::normal && value <= PlayerCard::legend) {
        playerCard.SetCardType(value);
    }
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustBackgroundImageSize(qreal v)
{
    backgroundSizeSlider = v;
    playerCard.BackGroundImage()->SetScale(v);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustBackgroundImageRotation(qreal v)
{
    backgroundRotationSlider = v;
    playerCard.BackGroundImage()->SetRotation(v);
    emit controlsChanged();
}

void PlayerCardEditMode::AdjustBackgroundOverlay(qreal v)
{
    backgroundOverlaySlider = v;
    playerCard.SetOverlayOpacity(v);
    emit controlsChanged();
}

void PlayerCardEditMode::MovePicture(qreal dx, qreal dy)
{
    CardPicture& picture = mode == Mode::EditBackground ? *playerCard.BackGroundImage() : *playerCard.PlayerImage();
    picture.SetPosition(picture.Position() + QPointF(dx, dy));
}

} // namespace tarnix
