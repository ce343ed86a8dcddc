-- wrk: value reads, as the game's chain of remote variables sends them.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "action=wk_GetDataBaseValue&table=_Settings&field=allowTraffic&device=Android"
dofile(os.getenv("ZINTRA_BENCH_DIR") .. "/report.lua")
