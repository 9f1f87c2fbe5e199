// The question of a search's rating.
#include "optimiser/kovaren/rating_question.h"

#include "gear/calc/field_rules.h"
#include "gear/calc/iso6336_file.h"
#include "gear/ui/entry_prompts.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

// Exact comparison on the double also turns away fractions: 1.5 is neither 1 nor 2.
constexpr gear::FieldRule kRatingChoice{[](double c) { return c == 1 || c == 2; },
                                        "Choix : 1 (simplifié) ou 2 (ISO 6336 méthode B)"};

}  // namespace

SearchRating askSearchRating() {
  platform::ClearWindow();
  double choice = 1;
  gear::AskField("Calcul de la capacité : 1 simplifié, 2 ISO 6336 méthode B "_cp, 1, 0, choice,
                 kRatingChoice);
  // The simplified method is already the struct's default, so choice 1 needs no branch and leaves
  // iso6336 as constructed. If loading throws, this local is dropped and the caller gets no
  // half-filled rating.
  SearchRating rating;
  if (choice == 2) {
    rating.method = gear::RatingMethod::Iso6336B;
    rating.iso6336 = gear::iso6336::LoadInputFile();
  }
  return rating;
}

}  // namespace optimiser
