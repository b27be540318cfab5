/*
 * Runs the contract talk for one warrior as a popup. The constructor lays out the reply, the five
 * offers and the decline choice with the offers switched off; load then takes the slot from
 * ui.handOverValue, opens the talk and switches on the offers it allows. A click on an offer or on
 * the decline applies the choice to the game state and closes the popup.
 */
#include <QLabel>
#include <QPalette>
#include <array>

#include "personnel/negotiation.h"
#include "personnel/ui/personnel_controls.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

// At 15 twips to the pixel, 13485 / 15 = 899 and 9600 / 15 = 640.
constexpr int Width = 899;  // 13485 x 9600 twips
constexpr int Height = 640;

// The offers for 1 to 5 seasons and the frames behind them.
constexpr std::array<const char*, 5> OfferLabels = {"Label3", "Label1", "Label4", "Label5",
                                                    "Label6"};
constexpr std::array<const char*, 5> OfferFrames = {"Image4", "Image1", "Image2", "Image3",
                                                    "Image5"};
// Tops of the offer texts in twips, 960 apart. Each frame starts 240 higher, so the first text at
// 3480 has its frame at 3240.
constexpr std::array<int, 5> OfferTop = {3480, 4440, 5400, 6360, 7320};

// contneg: one warrior's answer to a new contract, his offers for 1 to 5 seasons that the gold
// covers, and the way to let him go. Everything is drawn as it opens, for the slot in
// UiState.handOverValue.
class ContractTalkPopup : public Popup {
public:
    ContractTalkPopup(App& app, QWidget* parent) : Popup(app, parent)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        setFixedSize(Width, Height);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
        setBackground("bg_contneg.jpg");

        reply_ = makeTextLabel(this, "Label2", px(2400), px(1800), px(9015), px(1215),
                               FontTypographerRotunda, 15.75, "white");
        reply_->setWordWrap(true);
        for (std::size_t i = 0; i < OfferLabels.size(); ++i) {
            // The offer's index plus one is the contract length, and the click handler captures it
            // by value.
            const int seasons = static_cast<int>(i) + 1;
            frames_[i] =
                makeLabel(this, OfferFrames[i], px(4320), px(OfferTop[i] - 240), px(5250), px(810));
            showPicture(app, frames_[i], "frame_offer.png");
            frames_[i]->hide();
            offers_[i] =
                makeClickLabel(this, OfferLabels[i], px(4320), px(OfferTop[i]), px(5295), px(495));
            styleLabel(offers_[i], FontGentiumBookBasic, 15.75, true, "white", Qt::AlignCenter);
            // Offers begin disabled, without text and with hidden frames. load only ever switches
            // them on, so one that is not offered stays blank and dead to clicks.
            offers_[i]->setEnabled(false);
            offers_[i]->setCursor(Qt::PointingHandCursor);
            connect(offers_[i], &ClickLabel::clicked, this,
                    [this, seasons] { acceptOffer(seasons); });
        }
        declineFrame_ = makeLabel(this, "Image9", px(4320), px(8160), px(5250), px(810));
        showPicture(app, declineFrame_, "frame_offer.png");
        declineFrame_->hide();
        decline_ = makeClickLabel(this, "Label8", px(4800), px(8400), px(4335), px(495));
        styleLabel(decline_, FontGentiumBookBasic, 15.75, true, "yellow", Qt::AlignCenter);
        // A starting caption; load replaces it with the one from the talk.
        decline_->setText(DeclineCaption);
        decline_->setCursor(Qt::UpArrowCursor);
        connect(decline_, &ClickLabel::clicked, this, [this] { decline(); });
    }

    void load() override
    {
        GameState& state = app_.state();
        // Kept in a member so that the later click acts on the warrior the talk was opened for,
        // whatever handOverValue holds by then.
        slot_ = state.ui.handOverValue;
        const ContractTalk talk = openContractTalk(state, app_.rng(), slot_);
        // Without a valid talk there is nothing to choose, so the popup closes before any reply or
        // offer is filled in.
        if (!talk.valid) {
            closeUnseen(*this);
            return;
        }
        reply_->setText(toQString(talk.reply));
        for (std::size_t i = 0; i < offers_.size(); ++i) {
            if (!talk.offered[i]) continue;
            frames_[i]->show();
            offers_[i]->setEnabled(true);
            offers_[i]->setText(toQString(talk.captions[i]));
        }
        declineFrame_->show();
        decline_->setText(toQString(talk.declineCaption));
    }

private:
    void acceptOffer(int seasons)
    {
        app_.audio().playSound("sword.wav");
        // The contract is written before the dialog ends, so the contract phase screen finds it
        // when it redraws its rows.
        acceptContractOffer(app_.state(), slot_, seasons);
        QDialog::accept();
    }
    void decline()
    {
        app_.audio().playSound("sword.wav");
        declineContract(app_.state(), slot_);
        // Ends with the same dialog result as an accepted offer; the outcome has to be read from
        // the game state.
        QDialog::accept();
    }

    int slot_ = 0;
    QLabel* reply_ = nullptr;
    std::array<ClickLabel*, 5> offers_{};
    std::array<QLabel*, 5> frames_{};
    QLabel* declineFrame_ = nullptr;
    ClickLabel* decline_ = nullptr;
};

}  // namespace

CORVALE_REGISTER_POPUP("contneg", ContractTalkPopup);

}  // namespace corvale
