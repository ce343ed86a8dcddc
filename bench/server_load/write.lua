-- wrk: counter writes, as the game's start-up counter sends them.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "action=wk_AddAmount&table=_Stats&field=startUp&amount=1&device=Android"
dofile(os.getenv("ZINTRA_BENCH_DIR") .. "/report.lua")
