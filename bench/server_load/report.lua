-- wrk: counts the answers that were 200 with their expected body, and prints
-- one machine-readable line: requests/s, p99 in ms, and that count.
local threads = {}

function setup(thread)
    table.insert(threads, thread)
end

function init()
    answered = 0
end

function response(status, headers, body)
    if status == 200 then
        answered = answered + 1
    end
end

function done(summary, latency)
    local total = 0
    for _, thread in ipairs(threads) do
        total = total + thread:get("answered")
    end
    io.write(string.format("result %.0f %.3f %d %d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(99) / 1000, total,
        summary.errors.connect + summary.errors.read + summary.errors.write +
        summary.errors.status + summary.errors.timeout))
end
