// The bare program the game's start-up is compared with: a 540 x 960 window,
// one line of text and one colour emoji, presented once. "software" draws as
// the game does on a machine without a GPU; "defaults" lets SDL choose, which
// loads OpenGL to present.
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    const int software = argc > 1 && strcmp(argv[1], "software") == 0;
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer)
        return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40);
    TTF_Font* emoji = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
    if (!font || !emoji)
        return 1;
    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zintra", white);
    SDL_Surface* face = TTF_RenderUTF8_Blended(emoji, "\xF0\x9F\x90\xB6", white);
    if (!text || !face)
        return 1;
    SDL_Texture* textTexture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_Texture* faceTexture = SDL_CreateTextureFromSurface(renderer, face);
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_Rect textRect = {40, 40, text->w, text->h};
    SDL_Rect faceRect = {200, 400, 140, 140};
    SDL_RenderCopy(renderer, textTexture, NULL, &textRect);
    SDL_RenderCopy(renderer, faceTexture, NULL, &faceRect);
    SDL_RenderPresent(renderer);
    printf("first frame presented\n");
    fflush(stdout);
    SDL_DestroyTexture(textTexture);
    SDL_DestroyTexture(faceTexture);
    SDL_FreeSurface(text);
    SDL_FreeSurface(face);
    TTF_CloseFont(font);
    TTF_CloseFont(emoji);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
